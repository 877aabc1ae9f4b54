# What the desktop files, the manual pages and the package say about the
# project, in one place.

# The application's reverse-DNS id: the desktop entry, its icon, the AppStream
# metainfo and the MIME package are named after it, and the window tells the
# desktop its entry by it.
set(QUILLION_APP_ID "io.github.quillion.Quillion")
set(QUILLION_HOMEPAGE "https://github.com/quillion/quillion" CACHE STRING "The project's home page (metainfo, package)")
set(QUILLION_SCREENSHOT_URL "https://raw.githubusercontent.com/quillion/quillion/main/docs/screenshot.png"
    CACHE STRING "Where docs/screenshot.png is published (metainfo)")
set(QUILLION_MAINTAINER "Quillion maintainers <maintainers@users.noreply.c-seed-45d30b8d.example>"
    CACHE STRING "The package's maintainer, as NAME <ADDRESS>")

# The releases, newest first, as VERSION|DATE|SUMMARY: the metainfo's releases
# and the package's changelog are made from this list, and the manual pages
# carry the newest one's version and date (a summary holds no semicolon: it
# would split the list). The newest version is the project's.
set(QUILLION_RELEASES
    "0.98|2027-01-03|A desktop entry, AppStream metainfo, MIME types for the puzzle formats, manual pages, shell completions of quillion-cli and a Debian package. The batch commands shown under GNU parallel, Slurm and Hadoop streaming."
)

list(GET QUILLION_RELEASES 0 newest)
string(REPLACE "|" ";" newest "${newest}")
list(GET newest 0 QUILLION_RELEASE_VERSION)
list(GET newest 1 QUILLION_RELEASE_DATE)
if(NOT QUILLION_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "the newest release in data/metadata.cmake is ${QUILLION_RELEASE_VERSION}, "
                      "the project's version ${PROJECT_VERSION}: add the release")
endif()
unset(newest)
