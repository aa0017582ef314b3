# Checks every #include of the source folders against the table of layers in
# docs/developing.md: the folders each folder may use and the Qt modules it
# may include. The table is read from that guide itself, so the rule is
# written once.
#
#   cmake -DSOURCE_DIR=<tree> -DLAYERS=<docs/developing.md> -DQT_HEADERS=<Qt's include directory>
#         -P CheckLayers.cmake
#
# An include is followed as the compiler finds it: a quoted one from the
# including file's folder first, then from the top of the tree (the one
# include directory of the build); one in angle brackets from the top of the
# tree. `..` and `.` are resolved. What lies outside the tree is a Qt header
# when Qt installs a header of that name (<QImage>, <qimage.h>,
# <QtGui/QImage>, ...).
#
# Prints each include that breaks the table and fails when there is one.

cmake_minimum_required(VERSION 3.25)

foreach(argument SOURCE_DIR LAYERS QT_HEADERS)
  if(NOT ${argument})
    message(FATAL_ERROR
      "usage: cmake -DSOURCE_DIR=<tree> -DLAYERS=<docs/developing.md> -DQT_HEADERS=<Qt's include directory> -P CheckLayers.cmake")
  endif()
endforeach()

# ---------------------------------------------------------------------------
# The table: | folder | may use | Qt headers |, one row per folder or group of
# folders, folders written as `name/`, "nothing" and "none" for empty lists.

file(READ "${LAYERS}" layers_text)
if(NOT layers_text MATCHES "\n\\| folder \\| may use \\| Qt headers \\|\n\\|[-|]+\\|\n((\\|[^\n]*\n)+)")
  message(FATAL_ERROR "${LAYERS} has no table | folder | may use | Qt headers |")
endif()
string(STRIP "${CMAKE_MATCH_1}" table)
string(REPLACE "\n" ";" table_rows "${table}")

# The folders written in a cell, without their backquotes and final slash.
function(folders_in cell out)
  string(REGEX MATCHALL "`[^`]+/`" quoted "${cell}")
  set(folders "")
  foreach(folder IN LISTS quoted)
    string(REGEX REPLACE "^`(.*)/`$" "\\1" folder "${folder}")
    list(APPEND folders "${folder}")
  endforeach()
  set(${out} "${folders}" PARENT_SCOPE)
endfunction()

set(layers "")
foreach(row IN LISTS table_rows)
  if(NOT row MATCHES "^\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|$")
    message(FATAL_ERROR "${LAYERS}: cannot read the row of the layers table: ${row}")
  endif()
  set(uses_cell "${CMAKE_MATCH_2}")
  set(qt_cell "${CMAKE_MATCH_3}")
  folders_in("${CMAKE_MATCH_1}" row_folders)
  folders_in("${uses_cell}" row_uses)
  string(REGEX MATCHALL "Qt[A-Za-z0-9]+" row_qt "${qt_cell}")
  if(NOT row_folders OR (NOT row_uses AND NOT uses_cell MATCHES "nothing") OR (NOT row_qt AND NOT qt_cell MATCHES "none"))
    message(FATAL_ERROR "${LAYERS}: cannot read the row of the layers table: ${row}")
  endif()
  foreach(folder IN LISTS row_folders)
    list(APPEND layers "${folder}")
    set(uses_${folder} "${row_uses}")
    set(qt_${folder} "${row_qt}")
  endforeach()
endforeach()
foreach(layer IN LISTS layers)
  foreach(used IN LISTS uses_${layer})
    if(NOT used IN_LIST layers)
      message(FATAL_ERROR "${LAYERS}: ${layer}/ may use ${used}/, which has no row of its own")
    endif()
  endforeach()
endforeach()

# ---------------------------------------------------------------------------
# Qt's headers: every file in a module's folder, by its name alone and with
# the module's folder before it, gives the module it belongs to.

file(GLOB qt_modules RELATIVE "${QT_HEADERS}" "${QT_HEADERS}/Qt*")
if(NOT qt_modules)
  message(FATAL_ERROR "no Qt modules in ${QT_HEADERS}")
endif()
foreach(module IN LISTS qt_modules)
  file(GLOB names RELATIVE "${QT_HEADERS}/${module}" "${QT_HEADERS}/${module}/*")
  foreach(name IN LISTS names)
    list(APPEND "qt_module_of_${name}" "${module}")
    set("qt_module_of_${module}/${name}" "${module}")
  endforeach()
endforeach()

# The Qt modules a header outside the tree belongs to; empty for any other.
function(qt_modules_of name out)
  if(DEFINED "qt_module_of_${name}")
    set(${out} "${qt_module_of_${name}}" PARENT_SCOPE)
  elseif(name MATCHES "^(Qt[A-Za-z0-9]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE) # a private or versioned header of the module
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# ---------------------------------------------------------------------------
# The files and their includes.

# The layer a path of the tree belongs to (the longest folder that holds it),
# or "" outside every layer.
function(layer_of path out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" length)
    string(LENGTH "${found}" found_length)
    string(SUBSTRING "${path}" 0 ${length} prefix)
    if(prefix STREQUAL "${layer}/" AND length GREATER found_length)
      set(found "${layer}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The path in the tree that an include of `file` names, as the compiler finds
# it; a path starting with ../ lies outside the tree.
function(resolve file delimiter name out)
  get_filename_component(folder "${file}" DIRECTORY)
  cmake_path(SET from_file NORMALIZE "${folder}/${name}")
  if(IS_ABSOLUTE "${name}")
    file(RELATIVE_PATH from_top "${SOURCE_DIR}" "${name}")
  else()
    cmake_path(SET from_top NORMALIZE "${name}")
  endif()
  if(delimiter STREQUAL "\"" AND EXISTS "${SOURCE_DIR}/${from_file}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${from_file}")
    set(${out} "${from_file}" PARENT_SCOPE)
  elseif(EXISTS "${SOURCE_DIR}/${from_top}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${from_top}")
    set(${out} "${from_top}" PARENT_SCOPE)
  elseif(delimiter STREQUAL "\"" AND name MATCHES "^\\.\\.?/")
    set(${out} "${from_file}" PARENT_SCOPE) # written relative to the file, and not there (yet)
  else()
    set(${out} "${from_top}" PARENT_SCOPE)
  endif()
endfunction()

set(files "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  list(APPEND files ${found})
endforeach()
list(REMOVE_DUPLICATES files)

set(include_pattern "^[ \t]*#[ \t]*include(_next)?[ \t]*([<\"])([^>\"]+)[>\"]")

# The headers of the platform layer that name Qt types: only the layer's Qt
# side (a platform folder whose row allows Qt) may include them, so that
# nothing above it, nor the platform's side without Qt, sees the toolkit.
set(qt_typed_headers "")
foreach(file IN LISTS files)
  if(file MATCHES "^platform/.*\\.h$")
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "${include_pattern}")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "${include_pattern}" included "${line}")
      set(name "${CMAKE_MATCH_3}")
      resolve("${file}" "${CMAKE_MATCH_2}" "${name}" path)
      if(path MATCHES "^\\.\\./" OR NOT EXISTS "${SOURCE_DIR}/${path}")
        qt_modules_of("${name}" modules)
        if(modules)
          list(APPEND qt_typed_headers "${file}")
          break()
        endif()
      endif()
    endforeach()
  endif()
endforeach()

# ---------------------------------------------------------------------------
# The check.

set(violations "")
foreach(file IN LISTS files)
  layer_of("${file}" own)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "${include_pattern}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_pattern}" included "${line}")
    set(delimiter "${CMAKE_MATCH_2}")
    set(name "${CMAKE_MATCH_3}")
    if(delimiter STREQUAL "<")
      set(shown "<${name}>")
    else()
      set(shown "\"${name}\"")
    endif()
    resolve("${file}" "${delimiter}" "${name}" path)
    if(NOT path MATCHES "^\\.\\./")
      layer_of("${path}" target)
    else()
      set(target "")
    endif()

    if(NOT target STREQUAL "")
      if(NOT target STREQUAL own AND NOT target IN_LIST uses_${own})
        list(APPEND violations "${file}: ${shown}: ${own}/ may not use ${target}/")
      endif()
      if(path IN_LIST qt_typed_headers AND NOT (own MATCHES "^platform/" AND qt_${own}))
        list(APPEND violations "${file}: ${shown}: a header with Qt types is the platform layer's own")
      endif()
    elseif(NOT path MATCHES "^\\.\\./" AND EXISTS "${SOURCE_DIR}/${path}")
      string(REGEX REPLACE "/.*" "" outside "${path}")
      list(APPEND violations "${file}: ${shown}: ${own}/ may not use ${outside}/, which is no layer")
    else()
      qt_modules_of("${name}" modules)
      set(allowed FALSE)
      foreach(module IN LISTS modules)
        if(module IN_LIST qt_${own})
          set(allowed TRUE)
        endif()
      endforeach()
      if(modules AND NOT allowed)
        if(qt_${own})
          list(JOIN modules " or " module_text)
          list(APPEND violations "${file}: ${shown}: ${own}/ may not use ${module_text}")
        else()
          list(APPEND violations "${file}: ${shown}: no Qt in ${own}/")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes that break the layers table of ${LAYERS}:\n  ${text}")
endif()
message(STATUS "${checked} files: every include keeps to the layers table")
