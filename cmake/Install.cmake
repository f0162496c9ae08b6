# `cmake --install` puts Skolitor under the prefix the way a Linux desktop program lives: the
# program in bin/, its installed files (read-only, shared by every user of the machine) in
# share/skolitor/, a desktop entry and the icon for the desktop's menus. Nothing of a learner
# is ever installed: each user's data goes to their own folder (see src/core/Paths.h).
include(GNUInstallDirs)

# The program finds its installed files from its own place.
file(RELATIVE_PATH share_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/skolitor)
target_compile_definitions(skolitor_core PRIVATE SKOLITOR_SHARE_FROM_BIN="${share_from_bin}")

install(TARGETS skolitor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sound-server module goes with the program's own libraries, where the program looks for it.
file(RELATIVE_PATH modules_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/skolitor)
target_compile_definitions(skolitor_sound PRIVATE SKOLITOR_MODULES_FROM_BIN="${modules_from_bin}")
install(TARGETS skolitor_qtaudio LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/skolitor)

# build/app without the program file, the build's own bookkeeping and anything a learner
# left there before learners moved to their own folders.
install(DIRECTORY ${SKOLITOR_APP_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skolitor
  PATTERN skolitor EXCLUDE
  PATTERN libskolitor_qtaudio.so EXCLUDE
  PATTERN recordings.lst EXCLUDE
  PATTERN *.stamp EXCLUDE
  PATTERN *.part EXCLUDE
  PATTERN *.tmp EXCLUDE
  PATTERN .keep EXCLUDE
  PATTERN usr_v2.* EXCLUDE
  REGEX "/[0-9]+$" EXCLUDE)

install(DIRECTORY ${SKOLITOR_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons OPTIONAL)

# The entry names the program by its full path under the prefix given at install time.
set(desktop_template ${CMAKE_SOURCE_DIR}/data/desktop/skolitor.desktop.in)
set(desktop_file ${CMAKE_BINARY_DIR}/desktop/skolitor.desktop)
install(CODE "
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
    set(SKOLITOR_EXEC \"${CMAKE_INSTALL_BINDIR}/skolitor\")
  else()
    set(SKOLITOR_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/skolitor\")
  endif()
  configure_file(\"${desktop_template}\" \"${desktop_file}\" @ONLY)
")
install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
