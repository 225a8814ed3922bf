# Makes the Debian package of the build tree in a scratch folder and checks
# it without installing it: the files it holds, the dependencies computed for
# it, its changelog's version, and its desktop entry, AppStream metainfo and
# manual pages as Debian's validators see them, each where the tool exists.
# Called with -DCPACK=<cpack> -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch>
# -DVERSION=<project version>.

function(run_or_fail what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

# Runs a validator that says nothing about a good file: whatever it writes,
# even what it counts as a mere warning or hint, is a complaint.
function(validate what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
  if(NOT result EQUAL 0 OR NOT complaints STREQUAL "")
    message(FATAL_ERROR "${what}:\n${complaints}")
  endif()
  message(STATUS "${what}: clean")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run_or_fail("cpack" "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}")

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(package "${WORK_DIR}/varnadel_${VERSION}_${architecture}.deb")
if(NOT EXISTS "${package}")
  file(GLOB made "${WORK_DIR}/*.deb")
  message(FATAL_ERROR "no ${package}; cpack made: ${made}")
endif()

execute_process(COMMAND dpkg-deb -c "${package}" OUTPUT_VARIABLE listing)
set(expected
    usr/bin/varnadel
    usr/bin/varnadel-cli
    usr/libexec/varnadel/varnadel-cli-ics
    usr/share/applications/varnadel.desktop
    usr/share/metainfo/com.example.varnadel.metainfo.xml
    usr/share/man/man1/varnadel.1.gz
    usr/share/man/man1/varnadel-cli.1.gz
    usr/share/doc/varnadel/copyright
    usr/share/doc/varnadel/changelog.gz)
foreach(size 16 32 48 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/varnadel.png)
endforeach()
foreach(path IN LISTS expected)
  string(FIND "${listing}" " ./${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}:\n${listing}")
  endif()
endforeach()
# Everything lives under /usr: nothing of the build machine's own paths.
string(REGEX MATCHALL " \\./[^\n]*" paths "${listing}")
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^ \\./(usr(/.*)?)?$")
    message(FATAL_ERROR "the package holds a file outside /usr:${path}")
  endif()
endforeach()

# dpkg-shlibdeps read these from the programs; a package built without it
# would name none of them.
execute_process(COMMAND dpkg-deb -f "${package}" Depends OUTPUT_VARIABLE depends)
foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libical3)
  if(NOT depends MATCHES "(^|, )${library} \\(>= ")
    message(FATAL_ERROR "Depends lacks ${library} with its version: ${depends}")
  endif()
endforeach()
# The Song face and Qt's Chinese texts, which no library link names.
foreach(data_package fonts-arphic-uming qt6-translations-l10n)
  if(NOT depends MATCHES "(^|, )${data_package}(,|$)")
    message(FATAL_ERROR "Depends lacks ${data_package}: ${depends}")
  endif()
endforeach()

set(root "${WORK_DIR}/root")
run_or_fail("dpkg-deb -x" dpkg-deb -x "${package}" "${root}")

# varnadel-cli ics runs the program the package puts beside it.
execute_process(COMMAND "${root}/usr/bin/varnadel-cli" ics 2024 RESULT_VARIABLE ics_result
                OUTPUT_VARIABLE ics_output ERROR_VARIABLE ics_error)
if(NOT ics_result EQUAL 0 OR NOT ics_output MATCHES "^BEGIN:VCALENDAR")
  message(FATAL_ERROR "the packaged varnadel-cli ics failed (${ics_result}): ${ics_error}")
endif()

# The changelog must name the version being packaged: a forgotten entry would
# ship an older version's notes.
run_or_fail("gzip -t" gzip -t "${root}/usr/share/doc/varnadel/changelog.gz")
execute_process(COMMAND gzip -dc "${root}/usr/share/doc/varnadel/changelog.gz" OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^varnadel \\(${VERSION}\\) ")
  string(REGEX MATCH "^[^\n]*" heading "${changelog}")
  message(FATAL_ERROR "the changelog's latest entry is not ${VERSION}: ${heading}")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net
                          "${root}/usr/share/metainfo/com.example.varnadel.metainfo.xml"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${output}")
  endif()
  message(STATUS "appstreamcli validate: clean")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  validate("desktop-file-validate" "${DESKTOP_FILE_VALIDATE}"
           "${root}/usr/share/applications/varnadel.desktop")
endif()

# Formatted as lintian formats them, the page itself thrown away: every
# troff warning is a complaint.
find_program(MAN man)
if(MAN)
  foreach(page varnadel.1.gz varnadel-cli.1.gz)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                            "${MAN}" --warnings -E UTF-8 -l -Tutf8 -Z "${root}/usr/share/man/man1/${page}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE complaints)
    if(NOT result EQUAL 0 OR NOT complaints STREQUAL "")
      message(FATAL_ERROR "man --warnings ${page}:\n${complaints}")
    endif()
    message(STATUS "man --warnings ${page}: clean")
  endforeach()
endif()
