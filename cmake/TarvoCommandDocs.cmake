# Makes the tarvo program's man pages and bash completion from the program itself, run as
#   cmake -DTARVO=<program> -DHELP2MAN=<help2man> -DVERSION=<version> -DOUTPUT=<folder> -P ...
# The subcommands are those `tarvo --help` lists, each page is help2man over `tarvo --help` or
# `tarvo SUBCOMMAND --help`, and the completion is what `tarvo --bash-completion` prints: a
# subcommand or option added to the program appears here without more work.
cmake_minimum_required(VERSION 3.25)

function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}): ${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${OUTPUT}/man1 ${OUTPUT}/wrappers)
file(MAKE_DIRECTORY ${OUTPUT}/man1 ${OUTPUT}/wrappers ${OUTPUT}/completions)

# The "Subcommands:" block of the help: two spaces, the name, its one-line description.
run_checked(${TARVO} --help)
# CMake lists split at ";": the help's own semicolons wait aside as a placeholder.
string(REPLACE ";" "<semicolon>" help "${output}")
string(REPLACE "\n" ";" help_lines "${help}")
set(in_subcommands FALSE)
set(subcommands "")
foreach(line IN LISTS help_lines)
  if(line MATCHES "^Subcommands:")
    set(in_subcommands TRUE)
  elseif(in_subcommands AND line MATCHES "^  ([a-z][a-z0-9-]*)  +(.*)$")
    list(APPEND subcommands ${CMAKE_MATCH_1})
    set(summary_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  elseif(in_subcommands AND NOT line MATCHES "^ ")
    set(in_subcommands FALSE)
  endif()
endforeach()
if(NOT subcommands)
  message(FATAL_ERROR "${TARVO} --help lists no subcommands")
endif()

# A man page's NAME line: the summary, starting in lower case.
function(name_line summary out)
  string(SUBSTRING "${summary}" 0 1 first)
  string(SUBSTRING "${summary}" 1 -1 rest)
  string(TOLOWER "${first}" first)
  set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# help2man runs the program it documents with --help; a subcommand's page documents a small
# script that runs `tarvo SUBCOMMAND`, and the page is named tarvo-SUBCOMMAND(1).
set(see_also "")
foreach(subcommand IN LISTS subcommands)
  set(wrapper ${OUTPUT}/wrappers/tarvo-${subcommand})
  file(WRITE ${wrapper} "#!/bin/sh\nexec \"${TARVO}\" ${subcommand} \"$@\"\n")
  file(CHMOD ${wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  name_line("${summary_${subcommand}}" name)
  string(REPLACE "<semicolon>" "\\;" name "${name}")
  file(WRITE ${OUTPUT}/wrappers/tarvo-${subcommand}.h2m
       "[SEE ALSO]\n.BR tarvo (1)\n")
  run_checked(${HELP2MAN} --no-info --version-string=${VERSION} --name=${name}
              --include=${OUTPUT}/wrappers/tarvo-${subcommand}.h2m
              --output=${OUTPUT}/man1/tarvo-${subcommand}.1 ${wrapper})
  string(APPEND see_also ".BR tarvo-${subcommand} (1),\n")
endforeach()
string(REGEX REPLACE ",\n$" "\n" see_also "${see_also}")

file(WRITE ${OUTPUT}/wrappers/tarvo.h2m "[SEE ALSO]\n${see_also}")
run_checked(${HELP2MAN} --no-info --version-string=${VERSION}
            "--name=GNSS survey receiver, radio modem and NMEA 0183 tool"
            --include=${OUTPUT}/wrappers/tarvo.h2m --output=${OUTPUT}/man1/tarvo.1 ${TARVO})

run_checked(${TARVO} --bash-completion)
file(WRITE ${OUTPUT}/completions/tarvo "${output}")
