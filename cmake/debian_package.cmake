# `cpack -G DEB` in the build tree makes varnadel_<version>_<architecture>.deb
# from the install rules. The libraries the package depends on are read from
# the two programs by dpkg-shlibdeps (package dpkg-dev), never listed by hand.
set(CPACK_PACKAGE_NAME varnadel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Varnadel developers")
set(CPACK_PACKAGE_CONTACT "The Varnadel developers <maintainers@varnadel.example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# cpack packages what is built: the two programs are enough, not every test.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://varnadel.example.com)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Song face the window asks for after SimSun, whose half-width glyphs line
# up the texts aligned with spaces, and Qt's own texts in Chinese; dpkg-shlibdeps
# adds the libraries to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis on the first line, then the extended description; CPack
# indents its lines and marks the empty one as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Gregorian and Chinese lunar perpetual calendar
Varnadel shows a Gregorian month with the lunar date, solar terms and
festivals under every day and, on request, each day's stem-branch name,
day officer and lunar mansion. A panel gives the selected moment's four
pillars, lunar date, zodiac animal, double hour, constellation and solar
term. Dates can be entered in either calendar, the 24 solar terms of any
year looked up, and month sheets printed or saved as PDF.

The package also holds varnadel-cli, which prints the same calendar on a
terminal or for scripts and writes the solar terms and lunar festivals as
an iCalendar file.")

include(CPack)
