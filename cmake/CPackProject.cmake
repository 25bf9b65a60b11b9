# Read by cpack for each package it makes.
set(FILE_EXECUTABLE "${CMAKE_CURRENT_LIST_DIR}/file-raw.sh")
