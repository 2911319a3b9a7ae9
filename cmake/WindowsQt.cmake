# The Qt of the Windows build: Debian's qt6-base sources cross-built by
# scripts/build-qt-windows.sh into a cache outside the checkout, with Debian's Linux Qt as the
# host tools (moc, rcc, uic). Also the DLLs and plugins the programs need beside them.
set(KUJIMATE_QT_WINDOWS "" CACHE PATH "Qt built for Windows (scripts/build-qt-windows.sh prints it)")
if(NOT KUJIMATE_QT_WINDOWS)
  execute_process(COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/build-qt-windows.sh" --prefix
                  OUTPUT_VARIABLE qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    set(KUJIMATE_QT_WINDOWS "${qt_prefix}" CACHE PATH "" FORCE)
  endif()
endif()
if(NOT EXISTS "${KUJIMATE_QT_WINDOWS}/.complete")
  message(FATAL_ERROR "The window needs Qt built for Windows, and ${KUJIMATE_QT_WINDOWS} holds none yet. "
                      "Run `bash scripts/build-qt-windows.sh` once (about 25 minutes the first time), "
                      "or configure with -DKUJIMATE_GUI=OFF for the companion and the core alone.")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${KUJIMATE_QT_WINDOWS}")
list(APPEND CMAKE_PREFIX_PATH "${KUJIMATE_QT_WINDOWS}")
# The build machine's own Qt of the same version: its moc, rcc and uic.
set(QT_HOST_PATH /usr CACHE PATH "")
file(GLOB host_info LIST_DIRECTORIES true "/usr/lib/*/cmake/Qt6HostInfo")
list(GET host_info 0 host_info)
get_filename_component(host_cmake "${host_info}" DIRECTORY)
set(QT_HOST_PATH_CMAKE_DIR "${host_cmake}" CACHE PATH "")

# The compiler's runtime DLLs, which the Qt DLLs were linked against.
set(KUJIMATE_WINDOWS_RUNTIME_DLLS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    file(GLOB path "/usr/x86_64-w64-mingw32/lib/${dll}" "/usr/lib/gcc/x86_64-w64-mingw32/*-posix/${dll}")
    list(GET path 0 path)
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's runtime ${dll} was not found")
  endif()
  list(APPEND KUJIMATE_WINDOWS_RUNTIME_DLLS "${path}")
endforeach()

set(KUJIMATE_QT_DLLS
  "${KUJIMATE_QT_WINDOWS}/bin/Qt6Core.dll" "${KUJIMATE_QT_WINDOWS}/bin/Qt6Gui.dll"
  "${KUJIMATE_QT_WINDOWS}/bin/Qt6Widgets.dll")
set(KUJIMATE_QT_TEST_DLLS "${KUJIMATE_QT_WINDOWS}/bin/Qt6Test.dll")
# Plugins by folder: what a player's copy needs, and what only the tests use.
set(KUJIMATE_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll)
set(KUJIMATE_QT_TEST_PLUGINS platforms/qoffscreen.dll platforms/qminimal.dll)

# Lays the DLLs and plugins beside the programs of a build folder, so they run there under
# wine as they will from the installed folder.
function(kujimate_windows_runtime target folder with_tests)
  set(files ${KUJIMATE_QT_DLLS} ${KUJIMATE_WINDOWS_RUNTIME_DLLS})
  set(plugins ${KUJIMATE_QT_PLUGINS} ${KUJIMATE_QT_TEST_PLUGINS})
  if(with_tests)
    list(APPEND files ${KUJIMATE_QT_TEST_DLLS})
  endif()
  set(outputs "")
  foreach(f IN LISTS files)
    get_filename_component(name "${f}" NAME)
    add_custom_command(OUTPUT "${folder}/${name}" COMMAND ${CMAKE_COMMAND} -E copy_if_different "${f}" "${folder}/${name}"
                       DEPENDS "${f}" VERBATIM)
    list(APPEND outputs "${folder}/${name}")
  endforeach()
  foreach(p IN LISTS plugins)
    add_custom_command(OUTPUT "${folder}/${p}"
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different "${KUJIMATE_QT_WINDOWS}/plugins/${p}" "${folder}/${p}"
                       DEPENDS "${KUJIMATE_QT_WINDOWS}/plugins/${p}" VERBATIM)
    list(APPEND outputs "${folder}/${p}")
  endforeach()
  # Qt's own Japanese texts (file dialogs, standard buttons): data, the build machine's serve.
  set(qm /usr/share/qt6/translations/qtbase_ja.qm)
  if(EXISTS "${qm}")
    add_custom_command(OUTPUT "${folder}/translations/qtbase_ja.qm"
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different "${qm}" "${folder}/translations/qtbase_ja.qm"
                       DEPENDS "${qm}" VERBATIM)
    list(APPEND outputs "${folder}/translations/qtbase_ja.qm")
  endif()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# What a player's copy holds beside the programs.
function(kujimate_windows_install_runtime)
  install(FILES ${KUJIMATE_QT_DLLS} ${KUJIMATE_WINDOWS_RUNTIME_DLLS} DESTINATION .)
  foreach(p IN LISTS KUJIMATE_QT_PLUGINS)
    get_filename_component(dir "${p}" DIRECTORY)
    install(FILES "${KUJIMATE_QT_WINDOWS}/plugins/${p}" DESTINATION "${dir}")
  endforeach()
endfunction()
