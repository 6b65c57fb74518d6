# Fails when a Windows program imports a DLL of the compiler's runtime, which would then have to
# be shipped beside it. Run as: cmake -DOBJDUMP=... -DFILE=... -P no_runtime_dlls.cmake
execute_process(COMMAND ${OBJDUMP} -p ${FILE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the imports of ${FILE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
message(STATUS "${FILE}: ${imports}")
foreach(line IN LISTS imports)
  if(line MATCHES "(libstdc\\+\\+|libgcc|libwinpthread)")
    message(FATAL_ERROR "${FILE} needs a runtime DLL: ${line}")
  endif()
endforeach()
