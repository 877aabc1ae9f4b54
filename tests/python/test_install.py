"""cmake --install puts the package into the prefix's own Python path: the
user's site folder for ~/.local, and lib/pythonX.Y/site-packages of a
prefix that the interpreter does not know."""
import os
import subprocess
import sys
from pathlib import Path

import pytest

from conftest import data_rows

PUZZLE = data_rows("9x9-17-clue-sample.txt")[0][0]
VERSION = f"python{sys.version_info.major}.{sys.version_info.minor}"


@pytest.mark.parametrize("where", ["user", "elsewhere"])
def test_the_installed_module_imports_from_the_prefix(tmp_path, where):
    home = tmp_path / "home"
    prefix = home / ".local" if where == "user" else tmp_path / "opt"
    env = {key: value for key, value in os.environ.items() if key not in ("PYTHONPATH", "PYTHONNOUSERSITE")}
    env["HOME"] = str(home)
    cmake = os.environ.get("QUILLION_CMAKE", "cmake")
    subprocess.run([cmake, "--install", os.environ["QUILLION_BUILD_DIR"], "--prefix", str(prefix), "--component",
                    "python"], check=True, env=env, capture_output=True)
    folder = prefix / "lib" / VERSION / "site-packages"
    assert (folder / "quillion" / "__init__.py").is_file()
    if where == "elsewhere":
        env["PYTHONPATH"] = str(folder)
    done = subprocess.run([sys.executable, "-c", "import sys, quillion; print(quillion.__file__); "
                           "print(quillion.solve(sys.argv[1]).status)", PUZZLE], cwd=tmp_path, env=env,
                          capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    imported, status = done.stdout.split()
    assert Path(imported).is_relative_to(folder) and status == "unique"
