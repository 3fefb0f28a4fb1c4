# oakenmirror_add_one_way_test(PLANTS <source> NOT_SHIPPED <regex>...)
# A test that no object of the programs the build makes (every executable and library target of the
# project, whenever it is added, but those whose names match a NOT_SHIPPED expression: the tests,
# fuzz targets, benchmarks and what only they use) but the one way in and out refers to a function
# that opens, writes, creates, renames, removes or truncates a file (cmake/CheckOneWayInAndOut.cmake
# says which). PLANTS is a source of calls to each of those functions, compiled to an object of its
# own that nothing links: the check must catch each of them, so that a rule that no longer matches
# anything fails the test instead of guarding nothing. The list of objects is written at generation
# time, once every target is defined; the test reads what each object refers to with nm.
function(oakenmirror_add_one_way_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "PLANTS" "NOT_SHIPPED")
  set(plants one_way_in_and_out_plants)
  add_library(${plants} OBJECT ${arg_PLANTS})
  set_target_properties(${plants} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${plants} PRIVATE Qt6::Widgets Qt6::PrintSupport)
  set(plants_file ${CMAKE_BINARY_DIR}/one-way-in-and-out-plants.txt)
  file(GENERATE OUTPUT ${plants_file} CONTENT "$<JOIN:$<TARGET_OBJECTS:${plants}>,\n>\n")
  set(list_file ${CMAKE_BINARY_DIR}/one-way-in-and-out-objects.txt)
  set(programs_file ${CMAKE_BINARY_DIR}/one-way-in-and-out-programs.txt)
  # A deferred call reads its arguments when it runs: they are written into it now.
  set(call "_oakenmirror_one_way_objects [==[${list_file}]==] [==[${programs_file}]==] ${plants}")
  foreach(pattern ${arg_NOT_SHIPPED})
    string(APPEND call " [==[${pattern}]==]")
  endforeach()
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [==[${CMAKE_SOURCE_DIR}]==] CALL ${call})")
  add_test(NAME one_way_in_and_out
           COMMAND ${CMAKE_COMMAND} -DOBJECTS_FILE=${list_file} -DPROGRAMS_FILE=${programs_file}
                   -DPLANTS_FILE=${plants_file} -DNM=${CMAKE_NM}
                   "-DALLOWED=/src/core/OutsideFiles\\.cpp\\.o$"
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckOneWayInAndOut.cmake)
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

# Run once the whole project is read: writes the objects of every target that compiles code and is
# not left out, and the names of those targets.
function(_oakenmirror_one_way_objects list_file programs_file plants)
  set(not_shipped ${ARGN})
  _oakenmirror_targets_under(${CMAKE_SOURCE_DIR} targets)
  set(objects "")
  set(programs "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR target STREQUAL plants)
      continue()
    endif()
    set(left_out FALSE)
    foreach(pattern ${not_shipped})
      if(target MATCHES "${pattern}")
        set(left_out TRUE)
      endif()
    endforeach()
    if(NOT left_out)
      list(APPEND objects "$<TARGET_OBJECTS:${target}>")
      list(APPEND programs ${target})
    endif()
  endforeach()
  file(GENERATE OUTPUT ${list_file} CONTENT "$<JOIN:${objects},\n>\n")
  list(JOIN programs "\n" programs)
  file(GENERATE OUTPUT ${programs_file} CONTENT "${programs}\n")
endfunction()
