# oakenmirror_add_one_way_test(<prefix> <executable>)
# A test that no object of the program (the four layer libraries <prefix>_<layer> and the
# executable's own) but the one way in and out refers to a function that opens, writes, creates,
# renames, removes or truncates a file (cmake/CheckOneWayInAndOut.cmake says which). The list of
# objects is written at generation time; the test reads what each object refers to with nm.
function(oakenmirror_add_one_way_test prefix executable)
  set(objects "")
  foreach(layer ${OAKENMIRROR_LAYERS})
    list(APPEND objects "$<TARGET_OBJECTS:${prefix}_${layer}>")
  endforeach()
  list(APPEND objects "$<TARGET_OBJECTS:${executable}>")
  set(list_file ${CMAKE_BINARY_DIR}/one-way-in-and-out-objects.txt)
  file(GENERATE OUTPUT ${list_file} CONTENT "$<JOIN:${objects},\n>\n")
  add_test(NAME one_way_in_and_out
           COMMAND ${CMAKE_COMMAND} -DOBJECTS_FILE=${list_file} -DNM=${CMAKE_NM}
                   "-DALLOWED=/src/core/OutsideFiles\\.cpp\\.o$"
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckOneWayInAndOut.cmake)
endfunction()
