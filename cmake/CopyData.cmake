# Copies the shipped data folder SRC to DST.
# Files under UserData that already exist at DST belong to the user and are left alone, unless
# one is still an earlier shipped version (ShippedBefore.cmake); every other file is refreshed
# when it differs.
include("${CMAKE_CURRENT_LIST_DIR}/ShippedBefore.cmake")
file(GLOB_RECURSE files RELATIVE "${SRC}" LIST_DIRECTORIES true "${SRC}/*")
foreach(rel ${files})
  set(s "${SRC}/${rel}")
  set(d "${DST}/${rel}")
  if(IS_DIRECTORY "${s}")
    file(MAKE_DIRECTORY "${d}")
  elseif(rel MATCHES "^UserData/" AND EXISTS "${d}")
    # a user's copy: keep it, unless the user never changed an earlier shipped version
    file(SHA256 "${d}" hash)
    list(FIND SHIPPED_BEFORE "${rel}|${hash}" earlier)
    if(NOT earlier EQUAL -1)
      execute_process(COMMAND ${CMAKE_COMMAND} -E copy "${s}" "${d}")
    endif()
  else()
    get_filename_component(dir "${d}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${s}" "${d}")
  endif()
endforeach()
