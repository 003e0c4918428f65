# A Debian package of everything the install rules install (libraries, headers, CMake and
# pkg-config files, the tarvo program, its man pages and completion, the API reference when
# built): `cpack -G DEB` in a build folder. The package depends on what dpkg-shlibdeps finds
# the programs and libraries need.
set(TARVO_PACKAGE_MAINTAINER "Tarvo developers <tarvo@localhost>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Device support for a GNSS survey receiver and its radio modem: the serial connection, \
receiver commands, radio programming and firmware upload, an NMEA 0183 library with a \
decoder for every sentence type and the AIS messages, an RTCM 3 decoder, and the tarvo \
command-line program. Shared libraries, headers, CMake and pkg-config files.")
set(CPACK_PACKAGE_CONTACT "${TARVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
include(CPack)
