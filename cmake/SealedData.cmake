# Writes the sample data into an installation folder and seals it: GBK with CR LF, the
# forbidden list enciphered, every digest written. One list of steps for the build's folder and
# for `cmake --install`, so both are laid out alike.
#   cmake -DVKADATA=... -DVKATOOL=... -DSOURCE=<data folder> -DFOLDER=<installation> -DDATA_VERSION=... -P SealedData.cmake
foreach(step "${VKADATA};install;${SOURCE};${FOLDER}" "${VKATOOL};forbid;encode;${SOURCE}/forbid.txt;${FOLDER}"
             "${VKATOOL};seal;${FOLDER};--data-version;${DATA_VERSION}")
  execute_process(COMMAND ${step} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Writing the sealed data into ${FOLDER} failed: ${step}")
  endif()
endforeach()
