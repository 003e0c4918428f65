# Shared settings for every target of the project.
function(tarvo_set_warnings target)
  # -Wshadow=local is GCC's name; clang (the fuzz build) calls it -Wshadow-uncaptured-local.
  target_compile_options(${target} PRIVATE -Wall -Wextra
                         $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>)
  if(TARVO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12's optimiser reports bounds and overlap faults inside std::string and std::copy, and
  # an uninitialised std::string inside an empty std::optional, that cannot happen (GCC bugs
  # 105329, 105651, 106199, 105562); the sanitizer builds check the real thing.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set(optimised $<NOT:$<CONFIG:Debug>>)
    if(CMAKE_CXX_FLAGS_DEBUG MATCHES "-O[1-3gs]")  # a Debug build that optimises (Windows)
      set(optimised 1)
    endif()
    target_compile_options(${target} PRIVATE
      $<${optimised}:-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread
                                   -Wno-maybe-uninitialized>)
  endif()
endfunction()

# Compiles a target's sources in batches of up to batch_size, each batch from one folder: the
# sources of a folder share their headers, which a batch reads once, so the build takes a
# fraction of the time. Helpers private to a source must not share a name with another's in
# the same folder.
function(tarvo_compile_in_batches target batch_size)
  get_target_property(sources ${target} SOURCES)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes a batched source for a header, where a class holding a type of the anonymous
  # namespace would be a fault; in a source it is not.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  foreach(source ${sources})
    get_filename_component(folder "${source}" ABSOLUTE)
    get_filename_component(folder "${folder}" DIRECTORY)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    if(NOT DEFINED in_${folder})
      set(in_${folder} 0)
    endif()
    math(EXPR batch "${in_${folder}} / ${batch_size}")
    math(EXPR in_${folder} "${in_${folder}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
  endforeach()
endfunction()

# A shared library of the project whose headers live under the repository root.
function(tarvo_add_library target export_name)
  add_library(${target} SHARED ${ARGN})
  add_library(Tarvo::${export_name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name}
                        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  # Calls inside the library go straight to its own functions, which may then be inlined,
  # rather than through the symbol table for another definition to take their place.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition>)
  # A Windows DLL exports only what is marked; this marks every function and class of ours.
  set_target_properties(${target} PROPERTIES WINDOWS_EXPORT_ALL_SYMBOLS ON)
  tarvo_set_warnings(${target})
  tarvo_compile_in_batches(${target} 24)
endfunction()
