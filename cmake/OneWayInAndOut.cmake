# oakenmirror_add_one_way_test(PLANTS <source> UNJUDGED <source> NOT_SHIPPED <regex>...)
# A test that no object of the programs the build makes (every executable and library target of the
# project, whenever it is added, but those whose names match a NOT_SHIPPED expression: the tests,
# fuzz targets, benchmarks and what only they use) but the one way in and out refers to a function
# that opens, writes, creates, renames, removes or truncates a file, that no object but the one print
# path prints, that every function with C linkage they call was judged, and that the programs link only
# the Qt modules whose classes were judged (cmake/CheckOneWayInAndOut.cmake says which).
#
# PLANTS is a source of calls to each forbidden function, compiled to an object of its own that nothing
# links: the check must catch each of them, so that a rule that no longer matches anything fails the
# test instead of guarding nothing. UNJUDGED is a source of a call that nobody judged, in an object
# that links a Qt module nobody judged: a second test runs the check over the programs with that
# object added as if it were one of theirs, and passes only when the check fails on both and names
# them. The lists of objects and modules are written at generation time, once every target is
# defined; the tests read what each object refers to with nm.
function(oakenmirror_add_one_way_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "PLANTS;UNJUDGED" "NOT_SHIPPED")
  set(plants one_way_in_and_out_plants)
  add_library(${plants} OBJECT ${arg_PLANTS})
  set_target_properties(${plants} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${plants} PRIVATE Qt6::Widgets Qt6::PrintSupport)
  set(plants_file ${CMAKE_BINARY_DIR}/one-way-in-and-out-plants.txt)
  file(GENERATE OUTPUT ${plants_file} CONTENT "$<JOIN:$<TARGET_OBJECTS:${plants}>,\n>\n")
  set(unjudged one_way_in_and_out_unjudged)
  add_library(${unjudged} OBJECT ${arg_UNJUDGED})
  set_target_properties(${unjudged} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${unjudged} PRIVATE Qt6::Test)

  set(base ${CMAKE_BINARY_DIR}/one-way-in-and-out)
  # A deferred call reads its arguments when it runs: they are written into it now.
  set(call "_oakenmirror_one_way_objects [==[${base}]==] ${plants} ${unjudged}")
  foreach(pattern ${arg_NOT_SHIPPED})
    string(APPEND call " [==[${pattern}]==]")
  endforeach()
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [==[${CMAKE_SOURCE_DIR}]==] CALL ${call})")
  foreach(run "" "-unjudged")
    string(REPLACE "-" "_" suffix "${run}")
    add_test(NAME one_way_in_and_out${suffix}
             COMMAND ${CMAKE_COMMAND} -DOBJECTS_FILE=${base}-objects${run}.txt
                     -DMODULES_FILE=${base}-modules${run}.txt -DPROGRAMS_FILE=${base}-programs.txt
                     -DPLANTS_FILE=${plants_file} -DNM=${CMAKE_NM}
                     "-DALLOWED=/src/core/OutsideFiles\\.cpp\\.o$"
                     -P ${CMAKE_SOURCE_DIR}/cmake/CheckOneWayInAndOut.cmake)
  endforeach()
  get_filename_component(unjudged_name ${arg_UNJUDGED} NAME)
  string(REPLACE "." "\\." unjudged_name "${unjudged_name}")
  set_tests_properties(one_way_in_and_out_unjudged PROPERTIES PASS_REGULAR_EXPRESSION
    "/${unjudged_name}\\.o: getloadavg\n.*  ${unjudged} Qt6::Test\n")
endfunction()

# Every target of `dir` and the folders under it.
function(_oakenmirror_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _oakenmirror_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The Qt modules `target` links itself, as lines "<target> Qt6::<module>": those it links through the
# project's other targets are their own lines.
function(_oakenmirror_qt_modules target out)
  set(links "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${target} ${property})
    if(value)
      list(APPEND links ${value})
    endif()
  endforeach()
  string(REGEX MATCHALL "Qt6?::[A-Za-z0-9_]+" modules "${links}")
  list(REMOVE_DUPLICATES modules)
  set(lines "")
  foreach(module ${modules})
    string(APPEND lines "${target} ${module}\n")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Run once the whole project is read: writes the objects of every target that compiles code and is
# not left out, the Qt modules of those targets (and of the interface libraries that are not left
# out), and the names of the targets; and the same lists with the unjudged object added.
function(_oakenmirror_one_way_objects base plants unjudged)
  set(not_shipped ${ARGN})
  _oakenmirror_targets_under(${CMAKE_SOURCE_DIR} targets)
  set(objects "")
  set(modules "")
  set(programs "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY)$"
       OR target STREQUAL plants OR target STREQUAL unjudged)
      continue()
    endif()
    set(left_out FALSE)
    foreach(pattern ${not_shipped})
      if(target MATCHES "${pattern}")
        set(left_out TRUE)
      endif()
    endforeach()
    if(left_out)
      continue()
    endif()
    _oakenmirror_qt_modules(${target} linked)
    string(APPEND modules "${linked}")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND objects "$<TARGET_OBJECTS:${target}>")
      list(APPEND programs ${target})
    endif()
  endforeach()
  file(GENERATE OUTPUT ${base}-objects.txt CONTENT "$<JOIN:${objects},\n>\n")
  file(GENERATE OUTPUT ${base}-modules.txt CONTENT "${modules}")
  list(JOIN programs "\n" programs)
  file(GENERATE OUTPUT ${base}-programs.txt CONTENT "${programs}\n")
  list(APPEND objects "$<TARGET_OBJECTS:${unjudged}>")
  _oakenmirror_qt_modules(${unjudged} linked)
  file(GENERATE OUTPUT ${base}-objects-unjudged.txt CONTENT "$<JOIN:${objects},\n>\n")
  file(GENERATE OUTPUT ${base}-modules-unjudged.txt CONTENT "${modules}${linked}")
endfunction()
