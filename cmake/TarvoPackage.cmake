include(CMakePackageConfigHelpers)

set(tarvo_installed_targets tarvo_platform tarvo)
if(TARGET kolvi)
  list(INSERT tarvo_installed_targets 1 kolvi)
endif()
if(TARGET tarvo_ntrip)
  list(APPEND tarvo_installed_targets tarvo_ntrip)
endif()
install(TARGETS ${tarvo_installed_targets} EXPORT TarvoTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Headers keep their repository paths under include/.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/tarvo ${PROJECT_SOURCE_DIR}/kolvi
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h"
        PATTERN "posix" EXCLUDE PATTERN "win32" EXCLUDE PATTERN "internal" EXCLUDE)

install(EXPORT TarvoTargets NAMESPACE Tarvo:: FILE TarvoTargets.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tarvo)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TarvoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TarvoConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tarvo)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TarvoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TarvoConfig.cmake ${PROJECT_BINARY_DIR}/TarvoConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Tarvo)

set(TARVO_PC_LIBS "-ltarvo")
if(TARGET kolvi)
  string(APPEND TARVO_PC_LIBS " -lkolvi")
endif()
string(APPEND TARVO_PC_LIBS " -ltarvo_platform")
configure_file(${PROJECT_SOURCE_DIR}/cmake/tarvo.pc.in ${PROJECT_BINARY_DIR}/tarvo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tarvo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
# The NTRIP client has a file of its own, so that a program without it links no OpenSSL.
if(TARGET tarvo_ntrip)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/tarvo-ntrip.pc.in ${PROJECT_BINARY_DIR}/tarvo-ntrip.pc
                 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/tarvo-ntrip.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
