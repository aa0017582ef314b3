# Writes SITE/sw.js from TEMPLATE: the files of the page to keep for playing
# offline, and a version made of their contents.
#
#   cmake -DSITE=<site folder> -DTEMPLATE=<sw.js.in> -P MakeServiceWorker.cmake

file(GLOB names RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(hashes "")
set(listed "")
foreach(name IN LISTS names)
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND hashes "${hash}")
  string(APPEND listed "  './${name}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 QUELVARA_PAGE_VERSION)
set(QUELVARA_PAGE_FILES "${listed}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
