# Checks that every #include between the source folders points down the
# layers, and that Qt stays inside the layers allowed to use it.
#
#   cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# Prints each include that crosses a layer the wrong way and fails when there
# is one. A file may always include files of its own folder.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake")
endif()

# Each folder and the folders below it that it may use.
set(layers pixels recognition sample platform/graphics platform/desktop platform/web images imagemaking game app lab tools web)
set(uses_pixels "")
set(uses_recognition pixels)
set(uses_sample pixels)
set(uses_platform/graphics pixels)
set(uses_platform/desktop platform/graphics pixels)
# The browser's side of the platform layer implements the headers of the
# other two, without Qt.
set(uses_platform/web platform/desktop platform/graphics pixels)
set(uses_images sample platform/graphics pixels)
set(uses_imagemaking images sample platform/graphics pixels)
set(uses_game images sample recognition platform/desktop platform/graphics pixels)
set(uses_app game images sample recognition platform/desktop platform/graphics pixels)
set(uses_lab imagemaking images sample recognition platform/graphics pixels)
set(uses_tools imagemaking images sample platform/graphics pixels)
# The page's program: the game and everything below it, never the platform's
# own side.
set(uses_web app game images sample recognition platform/desktop platform/graphics pixels)

# Folders whose code is pure or stands above the layer: no Qt header at all.
set(qt_free pixels recognition sample images game app platform/web web)

# The layer a path inside the tree belongs to, or "" outside every layer.
function(layer_of path out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} prefix)
    if(prefix STREQUAL "${layer}/")
      set(found "${layer}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(files "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  list(APPEND files ${found})
endforeach()
list(REMOVE_DUPLICATES files)

# The headers of the platform layer that name Qt types: only the layer itself
# may include them, so that nothing above it sees the toolkit.
set(qt_headers "")
foreach(file IN LISTS files)
  if(file MATCHES "^platform/.*\\.h$")
    file(STRINGS "${SOURCE_DIR}/${file}" qt_lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    if(qt_lines)
      list(APPEND qt_headers "${file}")
    endif()
  endif()
endforeach()

set(violations "")
foreach(file IN LISTS files)
  layer_of("${file}" own)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*<(Q[A-Za-z]*)")
      list(FIND qt_free "${own}" pure)
      if(pure GREATER -1)
        list(APPEND violations "${file}: <${CMAKE_MATCH_1}>: no Qt in ${own}/")
      endif()
    elseif(line MATCHES "include[ \t]*\"([^\"]+)\"")
      set(included "${CMAKE_MATCH_1}")
      if(NOT included MATCHES "/")
        continue() # a file of its own folder
      endif()
      layer_of("${included}" target)
      if(target STREQUAL "" OR target STREQUAL own)
        continue()
      endif()
      list(FIND uses_${own} "${target}" allowed)
      if(allowed EQUAL -1)
        list(APPEND violations "${file}: \"${included}\": ${own}/ may not use ${target}/")
      endif()
      list(FIND qt_headers "${included}" qt_header)
      if(qt_header GREATER -1 AND NOT own MATCHES "^platform/(graphics|desktop)$")
        list(APPEND violations "${file}: \"${included}\": a header with Qt types is the platform layer's own")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes that cross the layers the wrong way:\n  ${text}")
endif()
message(STATUS "${checked} files: every include points down the layers")
