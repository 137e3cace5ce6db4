# Fails when a source reaches a header by a path that climbs out of its
# folder ("../"): folders use each other only through the libraries they link.
#   cmake -DSOURCE_DIR=<project root> -P CheckIncludes.cmake
file(GLOB_RECURSE sources
     ${SOURCE_DIR}/model/*.[ch] ${SOURCE_DIR}/model/*.[ch]pp
     ${SOURCE_DIR}/ui/*.[ch] ${SOURCE_DIR}/ui/*.[ch]pp
     ${SOURCE_DIR}/app/*.[ch]pp ${SOURCE_DIR}/clipboard/*.[ch]pp ${SOURCE_DIR}/tests/*.[ch]pp
     ${SOURCE_DIR}/fuzz/*.[ch]pp)
foreach(source IN LISTS sources)
  file(STRINGS ${source} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  if(climbing)
    message(FATAL_ERROR "${source} includes a header out of another folder: ${climbing}")
  endif()
endforeach()
