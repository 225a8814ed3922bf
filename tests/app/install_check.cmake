# Installs the build tree into a scratch prefix and checks that the desktop
# entry, the metainfo, the icons and the manual pages land where desktop
# environments and man look for them.
# Called with -DBUILD_DIR=<build tree> -DPREFIX=<scratch folder>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(expected
    share/applications/varnadel.desktop
    share/metainfo/com.example.varnadel.metainfo.xml
    share/man/man1/varnadel.1.gz
    share/man/man1/varnadel-cli.1.gz
    share/icons/hicolor/16x16/apps/varnadel.png
    share/icons/hicolor/32x32/apps/varnadel.png
    share/icons/hicolor/48x48/apps/varnadel.png
    share/icons/hicolor/128x128/apps/varnadel.png
    share/icons/hicolor/256x256/apps/varnadel.png)
  if(NOT EXISTS "${PREFIX}/${expected}")
    message(FATAL_ERROR "missing after install: ${expected}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/varnadel.desktop" entry)
if(NOT entry MATCHES "\nIcon=varnadel\n" OR NOT entry MATCHES "\nExec=varnadel\n")
  message(FATAL_ERROR "the desktop entry does not start varnadel with its icon")
endif()
