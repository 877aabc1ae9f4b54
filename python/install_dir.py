"""Prints the folder where `cmake --install` puts the quillion package for
the prefix given: the interpreter's site folder (or the user's) that lies
in the prefix's lib/, else the prefix's lib/pythonX.Y/site-packages."""
import os
import site
import sys
import sysconfig

prefix = os.path.abspath(sys.argv[1])
folders = site.getsitepackages() + [site.getusersitepackages()]
for folder in folders:
    relative = os.path.relpath(os.path.abspath(folder), prefix)
    if relative.split(os.sep)[0] in ("lib", "lib64"):
        print(folder)
        break
else:
    print(sysconfig.get_path("platlib", "posix_prefix", {"base": prefix, "platbase": prefix}))
