# Joins the string-table files (lines of "id<TAB>text") into one C++ source.
# Called as: cmake -DOUT=<file.cpp> -DIN="<a.txt;b.txt>" -P EmbedStrings.cmake
set(body "")
foreach(f IN LISTS IN)
  file(READ "${f}" text)
  string(APPEND body "${text}\n")
endforeach()
file(WRITE "${OUT}.tmp"
"// Generated from strings/*.txt at build time; edit those files, not this one.\n"
"namespace vivaze_strings_detail {\n"
"extern const char* const kStringTableText;\n"
"const char* const kStringTableText = R\"VIVAZESTR(${body})VIVAZESTR\";\n"
"}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
