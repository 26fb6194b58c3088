# Writes the manual page stomptown.6 from the game's own --help, so the two never disagree.
#   cmake -DGAME=... -DOUT=... -DVERSION=... -P man_page.cmake
execute_process(COMMAND "${GAME}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${GAME} --help failed (${rc})")
endif()
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "\n${help}")
string(REGEX MATCH "^\n[^\n]*" summary "${help}")
string(STRIP "${summary}" summary)
string(REGEX REPLACE "^\n[^\n]*\n" "" body "${help}")
string(REGEX REPLACE "^Usage: [^\n]*\n" "" body "${body}")
string(REGEX REPLACE "^Options:\n" "" body "${body}")
# Each option as a tagged paragraph: CLI11 puts its description after two spaces or, when the
# option is long, on the next line.
string(REPLACE ";" "\\;" body "${body}")
string(REPLACE "\n" ";" lines "${body}")
set(options "")
foreach(line IN LISTS lines)
    if(line MATCHES "^  (-[^ ].*[^ ])   *([^ ].*)$")
        string(APPEND options ".TP\n.B ${CMAKE_MATCH_1}\n${CMAKE_MATCH_2}\n")
    elseif(line MATCHES "^  (-[^ ].*[^ ]) *$")
        string(APPEND options ".TP\n.B ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ +([^ ].*)$")
        string(APPEND options "${CMAKE_MATCH_1}\n")
    endif()
endforeach()
file(WRITE "${OUT}" ".TH STOMPTOWN 6 \"\" \"stomptown ${VERSION}\" \"Games\"
.SH NAME
stomptown \\- steer a giant creature through a city and wreck it
.SH SYNOPSIS
.B stomptown
[\\fIOPTIONS\\fR]
.SH DESCRIPTION
${summary}
Without options it opens the game's window on the start-up screens, then the main menu.
.SH OPTIONS
${options}.SH ENVIRONMENT
.TP
.B STOMPTOWN_DATA_DIR
Folder of the saved progress (else \\fI$XDG_DATA_HOME/stomptown\\fR, else
\\fI~/.local/share/stomptown\\fR).
.TP
.B STOMPTOWN_CONTENT_DIR
Folder of the scene files, the only one looked at when set (else the installed ones).
.SH FILES
.TP
.I ~/.local/share/stomptown/progress.db
The saved progress; removing the package leaves it.
.TP
.I /usr/share/games/stomptown/content
The scene and prefab files.
")
# Debian keeps manual pages compressed.
file(ARCHIVE_CREATE OUTPUT "${OUT}.gz" PATHS "${OUT}" FORMAT raw COMPRESSION GZip)
