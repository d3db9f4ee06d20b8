# cmake -DINPUT=file -DOUTPUT=file.inc -DNAME=kName -P EmbedText.cmake
# Writes OUTPUT as a C++ string_view constant NAME holding the text of INPUT, so a data file
# is built into the program and read from one place by the game and the tools alike.
file(READ "${INPUT}" text)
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
