# The one-way order of the folders, checked on every build: each #include in
# a folder's sources and headers (.h, .cpp, .rc) names a file of its own
# folder or of a folder the table below lets it use. Linking catches a call
# that goes the wrong way; this catches the include of a header used only
# inline, which no linker sees. The Windows folders are checked on Linux too.
#
#   cmake -DROOT=<source folder> [-DSTAMP=<file to touch>] -P cmake/include_check.cmake
#
# An include is looked up as the compiler does: beside the including file
# first ("name.h", "../tiff/x.h"), then from the source folder
# ("engine/tiff/x.h"); what is found in neither (the system's and
# libraries' headers) is not ours and not checked. The generated
# kelvane_version.h counts as the folder "version".

# Each folder, then every folder its files may include besides its own
# (written out whole, not inherited, so each line can be read on its own).
# The engine, bottom up: text and reader, then tiff; xmp names the values of
# the exif:/tiff: properties with tiff's rules; makernote, containers, loader.
# Then the page model, the front ends above it, and the tests on top.
set(engine_below_loader
  "engine/containers,engine/xmp,engine/makernote,engine/tiff,engine/reader,engine/text")
set(engine "engine/loader,${engine_below_loader}")
set(kelvane_layers
  "engine/text:"
  "engine/reader:engine/text"
  "engine/tiff:engine/reader,engine/text"
  "engine/xmp:engine/tiff,engine/reader,engine/text"
  "engine/makernote:engine/tiff,engine/reader,engine/text"
  "engine/containers:engine/makernote,engine/tiff,engine/reader,engine/text"
  "engine/loader:${engine_below_loader}"
  "page:${engine},version"
  "cli:page,${engine},version"
  "page/win32:page,${engine},version"
  "shell:page/win32,page,${engine},version"
  "viewer:cli,page/win32,page,${engine},version"
  "installer:cli,page,${engine},version"
  "linux/nautilus:cli,page,${engine},version"
  # Byte builders for test files, linked without the engine.
  "tests/fixtures:"
  "tests:tests/fixtures,linux/nautilus,installer,viewer,shell,page/win32,cli,page,${engine},version"
)

cmake_minimum_required(VERSION 3.24)
if(NOT ROOT)
  message(FATAL_ERROR "include_check.cmake: set ROOT to the source folder")
endif()
cmake_path(SET ROOT NORMALIZE "${ROOT}/")

set(folders)
foreach(row IN LISTS kelvane_layers)
  string(REGEX REPLACE ":.*" "" folder "${row}")
  string(REGEX REPLACE "^[^:]*:" "" allowed "${row}")
  string(REPLACE "," ";" allowed "${allowed}")
  list(APPEND folders ${folder})
  set(allowed_${folder} ${allowed})
endforeach()

# The folder of the table that holds `path` (relative to ROOT): the longest
# that is a prefix of it, so page/win32 before page; "" when none does.
function(folder_of path out)
  set(best "")
  string(LENGTH "${best}" best_length)
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${folder}/" AND length GREATER best_length)
      set(best ${folder})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(failures 0)
set(files)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found "${ROOT}${folder}/*.h" "${ROOT}${folder}/*.cpp" "${ROOT}${folder}/*.rc")
  list(APPEND files ${found})
endforeach()
list(REMOVE_DUPLICATES files)
list(SORT files)

foreach(file IN LISTS files)
  file(RELATIVE_PATH source "${ROOT}" "${file}")
  folder_of("${source}" from)
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\1;\\2" include "${line}")
    list(GET include 0 quote)
    list(GET include 1 name)
    set(target "")
    if(quote STREQUAL "\"" AND EXISTS "${dir}/${name}")
      set(target "${dir}/${name}")
    elseif(EXISTS "${ROOT}${name}")
      set(target "${ROOT}${name}")
    endif()
    if(target)
      cmake_path(NORMAL_PATH target)
      file(RELATIVE_PATH target "${ROOT}" "${target}")
      folder_of("${target}" to)
    elseif(name STREQUAL "kelvane_version.h")
      set(to version)
    else()
      continue()
    endif()
    if(to STREQUAL from)
      continue()
    endif()
    if(to STREQUAL "")
      message(SEND_ERROR "${source}: ${line}: ${target} is in no folder of the include order (cmake/include_check.cmake)")
      math(EXPR failures "${failures} + 1")
    elseif(NOT to IN_LIST allowed_${from})
      string(REPLACE ";" ", " may "${allowed_${from}}")
      if(may STREQUAL "")
        set(may "nothing outside itself")
      endif()
      message(SEND_ERROR "${source}: ${line}: ${from} may not include ${to} (it may include ${may})")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} #include(s) against the folders' order (cmake/include_check.cmake)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
