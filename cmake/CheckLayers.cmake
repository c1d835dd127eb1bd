# Fails the build when a layer includes something that it must not know. System headers are within
# every file's reach, so include paths alone cannot hold these lines.

set(system "SDL|GL|EGL|curl|openssl|sqlite3|zip\\.h|libsecret|httplib")
set(forbidden_engine "platform/|game/|services/|app/|curl|openssl|sqlite3")
set(forbidden_platform "game/|services/|app/")
set(forbidden_services "game/|app/")
set(forbidden_game "services/|app/|platform/desktop/|${system}")

foreach(layer engine platform services game)
  file(GLOB_RECURSE files ${SOURCES}/${layer}/*.h ${SOURCES}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include [<\"](${forbidden_${layer}})")
    foreach(line IN LISTS lines)
      message(SEND_ERROR "${file}: the ${layer} layer may not ${line}")
    endforeach()
  endforeach()
endforeach()
