# cpack -G DEB in the build folder makes quillion_VERSION_ARCH.deb: the three
# programs, the desktop files, the manual pages, the completions, the
# documents and (when built) the Python module, installed under /usr. Its dependencies are the shared libraries
# the programs link, as dpkg-shlibdeps finds them.
set(CPACK_PACKAGE_NAME quillion)
set(CPACK_PACKAGE_VENDOR "The Quillion developers")
set(CPACK_PACKAGE_CONTACT "${QUILLION_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for generalised Sudoku puzzles")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillion solves, checks, reduces, rates and creates Sudoku puzzles with box\n"
    "sizes from 1x1 to 21x21 (grids up to 441x441), under the classic rules and\n"
    "the variants X, P, W and NC+. Its human-style techniques log every step, and\n"
    "a SAT solver over CaDiCaL finishes the rest and proves solutions unique.\n"
    "It reads and writes the puzzle formats of other sudoku programs and prints\n"
    "PDF booklets.\n"
    "\n"
    "The package holds the workbench window (quillion), the same commands\n"
    "without a window for batch work (quillion-cli) and the bundled solver\n"
    "(quillion-sat).")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUILLION_MAINTAINER}")
# Not "games": Debian keeps those programs in /usr/games, and ours stay
# together in /usr/bin, where each finds the bundled solver beside itself.
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLION_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# With the Python module: the interpreter it was built for.
if(QUILLION_PACKAGE_PYTHON_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QUILLION_PACKAGE_PYTHON_DEPENDS}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install runs with the prefix /usr into a staging folder (DESTDIR), so
# that data/ installs the MIME package meant for the shared database.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
