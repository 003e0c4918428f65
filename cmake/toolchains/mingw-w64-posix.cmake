# Cross-compiles for 64-bit Windows with Debian's mingw-w64, the flavour with POSIX threads
# (std::thread, std::mutex). Programs built with it run on this machine under Wine, through
# scripts/run-under-wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVO_MINGW_TRIPLET}-windres)

# Libraries and packages come from the mingw tree and the prefixes named in CMAKE_PREFIX_PATH
# (GoogleTest built by scripts/build-mingw-googletest); programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TARVO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Test programs and programs the build runs go through Wine.
get_filename_component(tarvo_toolchain_root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${tarvo_toolchain_root}/scripts/run-under-wine)

# The batched decoder sources make objects of more sections than the COFF default allows.
set(CMAKE_CXX_FLAGS_INIT "-Wa,-mbig-obj")
