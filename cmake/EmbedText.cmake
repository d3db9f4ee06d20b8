# cmake -DINPUT=file -DOUTPUT=file.inc -DNAME=kName [-DCOMMENT=#] -P EmbedText.cmake
# Writes OUTPUT as a C++ string_view constant NAME holding the text of INPUT, so a data file
# is built into the program and read from one place by the game and the tools alike.
# COMMENT: lines starting with it are left empty (the download is smaller; line numbers hold).
file(READ "${INPUT}" text)
if(DEFINED COMMENT)
  string(REGEX REPLACE "(^|\n)${COMMENT}[^\n]*" "\\1" text "${text}")
endif()
set(delimiter "wl_text")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string's end marker")
endif()
file(WRITE "${OUTPUT}.new" "// Generated from ${INPUT}; edit that file.\n"
  "#pragma once\n#include <string_view>\n"
  "inline constexpr std::string_view ${NAME} = R\"${delimiter}(${text})${delimiter}\";\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
