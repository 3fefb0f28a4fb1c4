# The application code is four libraries, one per layer, each built on the layers below it:
#
#   core      src/core                                   QtCore only
#   formats   src/rulesdata, src/charfile, src/campaign  QtCore only; on core
#   platform  src/platform                               Qt Widgets and PrintSupport, libxcb; on core
#   windows   every other folder under src/              Qt Widgets and PrintSupport; on all three
#
# A layer's code reaches the headers of its own folders and of the layers it is built on, and no
# other: each layer's include root (<build>/layers/<layer>) holds links to its own folders only, and
# linking a layer brings the roots of the layers below it. So "platform/Controls.h" or <QWidget>
# written in core does not compile, whatever the include says. A new folder under src/ joins the
# windows layer.
#
# A quoted include is looked up beside the including file first; every include names its folder
# from src/ ("core/TextUtil.h"), so that lookup finds nothing of another folder. A parent path
# ("../platform/Controls.h") would, so tests/core/LayeringTest.cpp refuses one.

set(OAKENMIRROR_LAYERS core formats platform windows)
set(OAKENMIRROR_LAYER_core_FOLDERS core)
set(OAKENMIRROR_LAYER_formats_FOLDERS rulesdata charfile campaign)
set(OAKENMIRROR_LAYER_platform_FOLDERS platform)
set(OAKENMIRROR_LAYER_core_BELOW "")
set(OAKENMIRROR_LAYER_formats_BELOW core)
set(OAKENMIRROR_LAYER_platform_BELOW core)
set(OAKENMIRROR_LAYER_windows_BELOW core formats platform)
set(OAKENMIRROR_LAYER_core_QT Qt6::Core)
set(OAKENMIRROR_LAYER_formats_QT Qt6::Core)
# The platform layer reads the X window system's press events through libxcb's structs
# (platform/ModalFront.cpp), those of the input extension's events too (the headers of
# libxcb-xinput, not its library), and asks the display for the input extension's number through
# libxcb itself (libxcb1-dev).
find_path(OAKENMIRROR_XCB_INCLUDE_DIR xcb/xinput.h REQUIRED)
find_library(OAKENMIRROR_XCB_LIBRARY xcb REQUIRED)
set(OAKENMIRROR_LAYER_platform_QT Qt6::Widgets Qt6::PrintSupport)
set(OAKENMIRROR_LAYER_platform_LIBS ${OAKENMIRROR_XCB_LIBRARY})
set(OAKENMIRROR_LAYER_windows_QT Qt6::Widgets Qt6::PrintSupport)

# The windows layer: every folder under src/ that no lower layer names.
file(GLOB _oak_src_entries RELATIVE ${CMAKE_SOURCE_DIR}/src LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/src/*)
set(OAKENMIRROR_LAYER_windows_FOLDERS "")
foreach(_entry ${_oak_src_entries})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${_entry}
     AND NOT _entry IN_LIST OAKENMIRROR_LAYER_core_FOLDERS
     AND NOT _entry IN_LIST OAKENMIRROR_LAYER_formats_FOLDERS
     AND NOT _entry IN_LIST OAKENMIRROR_LAYER_platform_FOLDERS)
    list(APPEND OAKENMIRROR_LAYER_windows_FOLDERS ${_entry})
  endif()
endforeach()

# Makes <build>/layers/<layer> hold a link to each of the layer's folders and nothing else (a link
# left from a folder that moved to another layer goes).
function(_oakenmirror_make_layer_root layer)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(GLOB present RELATIVE ${root} LIST_DIRECTORIES true ${root}/*)
  foreach(entry ${present})
    if(NOT entry IN_LIST OAKENMIRROR_LAYER_${layer}_FOLDERS)
      file(REMOVE ${root}/${entry})
    endif()
  endforeach()
  foreach(folder ${OAKENMIRROR_LAYER_${layer}_FOLDERS})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
endfunction()

foreach(_layer ${OAKENMIRROR_LAYERS})
  _oakenmirror_make_layer_root(${_layer})
endforeach()

# oakenmirror_add_layers(<prefix> [OPTIONS <compile option>...])
# Defines the four layer libraries <prefix>_core, <prefix>_formats, <prefix>_platform and
# <prefix>_windows, compiled with the given options besides the usual warnings, and <prefix>_lib,
# which links all of them into a program. The windows layer is linked whole: its modules register
# themselves (windows, commands, hooks) and nothing calls them by name. Called once for the
# program and, where the fuzzers need their own instrumented copy, once more for them.
function(oakenmirror_add_layers prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS")
  foreach(layer ${OAKENMIRROR_LAYERS})
    set(sources "")
    foreach(folder ${OAKENMIRROR_LAYER_${layer}_FOLDERS})
      file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
           ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
      list(APPEND sources ${folder_sources})
    endforeach()
    set(target ${prefix}_${layer})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/layers/${layer})
    set(below "")
    foreach(lower ${OAKENMIRROR_LAYER_${layer}_BELOW})
      list(APPEND below ${prefix}_${lower})
    endforeach()
    target_link_libraries(${target} PUBLIC ${below} ${OAKENMIRROR_LAYER_${layer}_QT} ${OAKENMIRROR_LAYER_${layer}_LIBS})
    target_compile_options(${target} PRIVATE -Wall -Wextra ${arg_OPTIONS})
  endforeach()
  add_library(${prefix}_lib INTERFACE)
  target_link_libraries(${prefix}_lib INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${prefix}_windows>")
endfunction()

# oakenmirror_add_layering_test(<prefix>)
# A test that the build refuses what a layer may not include: each probe is a one-line file that
# includes one header, compiled as its own target with a layer's include roots and flags (those of
# <prefix>_<layer>). A refused probe must fail for want of the header; an accepted one (the same
# headers, in a layer that may have them) must compile, so the test also fails when a probe cannot
# compile for another reason or a header it names has gone.
function(oakenmirror_add_layering_test prefix)
  # layer | include | expected
  set(probes
    "core|core/TextUtil.h|accepted"
    "core|rulesdata/Sections.h|refused"
    "core|platform/Controls.h|refused"
    "core|shell/App.h|refused"
    "core|<QWidget>|refused"
    "core|<QPainter>|refused"
    "formats|rulesdata/Sections.h|accepted"
    "formats|core/TextUtil.h|accepted"
    "formats|platform/Controls.h|refused"
    "formats|sheet/layout/CharacterW.h|refused"
    "formats|<QWidget>|refused"
    "platform|platform/Controls.h|accepted"
    "platform|<QWidget>|accepted"
    "platform|<QPainter>|accepted"
    "platform|shell/App.h|refused"
    "platform|rulesdata/Sections.h|refused"
    "windows|shell/App.h|accepted"
    "windows|sheet/layout/CharacterW.h|accepted"
    "windows|rulesdata/Sections.h|accepted"
  )
  set(dir ${CMAKE_BINARY_DIR}/layer-probes)
  set(checks "")
  set(n 0)
  foreach(probe ${probes})
    string(REPLACE "|" ";" fields "${probe}")
    list(GET fields 0 layer)
    list(GET fields 1 header)
    list(GET fields 2 expected)
    math(EXPR n "${n} + 1")
    set(target layer_probe_${n}_${layer})
    if(header MATCHES "^<")
      set(line "#include ${header}")
    else()
      set(line "#include \"${header}\"")
    endif()
    file(CONFIGURE OUTPUT ${dir}/${target}.cpp CONTENT "${line}\n")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${dir}/${target}.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE ${prefix}_${layer})
    string(REGEX REPLACE "[<>]" "" bare "${header}")
    list(APPEND checks "${target}|${bare}|${expected}")
  endforeach()
  string(REPLACE ";" "," checks "${checks}")
  add_test(NAME layering
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} "-DPROBES=${checks}"
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()
