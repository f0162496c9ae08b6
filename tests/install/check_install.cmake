# cmake -DBUILD=<build dir> -DPREFIX=<empty folder> -P check_install.cmake
# Installs the build under PREFIX and checks what a desktop needs: the program, its installed
# files without anything of a learner or of the build's bookkeeping, the icon, and a desktop
# entry that desktop-file-validate accepts and that starts the installed program.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(f bin/skolitor share/skolitor/sv60.ini share/skolitor/htm_s share/skolitor/db
          share/applications/skolitor.desktop)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
# The sound-server module in the program's own library folder, the one the program looks in.
file(GLOB_RECURSE audio_module ${PREFIX}/lib*/skolitor/libskolitor_qtaudio.so)
if(NOT audio_module)
  message(FATAL_ERROR "missing after install: the sound-server module under lib*/skolitor/")
endif()
if(EXISTS ${BUILD}/icons AND NOT EXISTS ${PREFIX}/share/icons/hicolor/256x256/apps/skolitor.png)
  message(FATAL_ERROR "the icon was not installed")
endif()
file(GLOB_RECURSE stray RELATIVE ${PREFIX}/share/skolitor
     ${PREFIX}/share/skolitor/skolitor ${PREFIX}/share/skolitor/usr_v2.*
     ${PREFIX}/share/skolitor/*recordings.lst ${PREFIX}/share/skolitor/*.stamp
     ${PREFIX}/share/skolitor/*.so)
if(stray)
  message(FATAL_ERROR "installed files that are no installed files: ${stray}")
endif()

file(READ ${PREFIX}/share/applications/skolitor.desktop entry)
if(NOT entry MATCHES "\nExec=\"${PREFIX}/bin/skolitor\"\n")
  message(FATAL_ERROR "the desktop entry does not start the installed program:\n${entry}")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/skolitor.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
else()
  message(STATUS "desktop-file-validate not found (scripts/deps.sh installs it): entry not validated")
endif()
file(REMOVE_RECURSE ${PREFIX})
