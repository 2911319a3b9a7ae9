# CPack's External generator runs this with the installed tree staged: the setup program
# (NSIS, makensis from Debian's nsis) made from exactly the files of the portable copy.
find_program(MAKENSIS makensis REQUIRED)
set(staging "${CPACK_TEMPORARY_DIRECTORY}")
if(EXISTS "${staging}/${CPACK_PACKAGE_FILE_NAME}")
  set(staging "${staging}/${CPACK_PACKAGE_FILE_NAME}")
endif()
if(NOT EXISTS "${staging}/kujimate.exe")
  message(FATAL_ERROR "No kujimate.exe in the staged tree ${staging}")
endif()

# The uninstaller removes what the setup wrote, file by file, and then only empty folders,
# so nothing the user or the program added beside them is lost.
file(GLOB_RECURSE files RELATIVE "${staging}" "${staging}/*")
set(list "")
set(dirs "")
foreach(f IN LISTS files)
  string(REPLACE "/" "\\" w "${f}")
  string(APPEND list "Delete \"$INSTDIR\\${w}\"\n")
  get_filename_component(d "${f}" DIRECTORY)
  while(d)
    list(APPEND dirs "${d}")
    get_filename_component(d "${d}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES dirs)
list(SORT dirs ORDER DESCENDING)
foreach(d IN LISTS dirs)
  if(NOT d STREQUAL "SysData")
    string(REPLACE "/" "\\" w "${d}")
    string(APPEND list "RMDir \"$INSTDIR\\${w}\"\n")
  endif()
endforeach()
set(filelist "${CPACK_TOPLEVEL_DIRECTORY}/uninstall-files.nsh")
file(WRITE "${filelist}" "${list}")

set(out "${CPACK_TOPLEVEL_DIRECTORY}/kujimate-${CPACK_PACKAGE_VERSION}-setup.exe")
execute_process(
  COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8
          "-DSTAGING=${staging}" "-DVERSION=${CPACK_PACKAGE_VERSION}" "-DOUTFILE=${out}"
          "-DFILELIST=${filelist}" "-DICON=${CPACK_KUJIMATE_SOURCE_DIR}/data/windows/kujimate.ico"
          "${CPACK_KUJIMATE_SOURCE_DIR}/data/windows/installer.nsi"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${out}")
  message(FATAL_ERROR "makensis failed (${rc})")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${out}")
