# Writes the desktop entry as `cmake --install` runs, when the prefix is known: the entry must name
# the installed program by its whole path, quoted as the desktop entry's Exec key wants it.
# Takes STALLORY_URI_SCHEME and STALLORY_DESKTOP_TEMPLATE.

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/stallory")
# Inside quotes a backslash, a quote, a backquote and a dollar are escaped with a backslash, and the
# key's value escapes that backslash again; a percent sign is a field code unless doubled.
string(REPLACE "\\" "\\\\\\\\" program "${program}")
foreach(character "\"" "`" "$")
  string(REPLACE "${character}" "\\\\${character}" program "${program}")
endforeach()
string(REPLACE "%" "%%" program "${program}")
set(STALLORY_EXEC "\"${program}\"")

set(entry "$ENV{DESTDIR}${prefix}/share/applications/stallory.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${STALLORY_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
