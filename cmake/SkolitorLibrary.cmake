# Each subsystem folder builds one library from every source file it holds, so adding a
# file needs no edit here. A folder with no sources yet becomes an interface library.
# EXCLUDE names sub-folders that build libraries of their own.
function(skolitor_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.c ${dir}/*.qrc)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.c)
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${excluded}/")
    list(FILTER all EXCLUDE REGEX "^${excluded}/")
  endforeach()
  list(FILTER srcs INCLUDE REGEX "\\.(cpp|c)$")
  if(srcs)
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The program looks for its sound-server module beside itself; programs of the build that live
# in another folder (tests, benchmarks) find it through a link there.
function(skolitor_audio_module_link dir)
  file(CREATE_LINK ${SKOLITOR_APP_DIR}/libskolitor_qtaudio.so ${dir}/libskolitor_qtaudio.so SYMBOLIC)
endfunction()

# One test program per subsystem: every *_test.cpp under the folder, plus the shared main.
function(skolitor_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE skolitor_testsupport ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE
    SKOLITOR_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    SKOLITOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    SKOLITOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Only the sound layer's own tests play through the machine's sound server; every other
  # suite plays into the null device, so a window test does not depend on the server's timing
  # or on how its client library is torn down when the test program ends.
  set(audio "SKOLITOR_AUDIO=set:null")
  if(name STREQUAL "sound_tests")
    set(audio "SKOLITOR_AUDIO=reset:")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/offscreen.json"
               ENVIRONMENT_MODIFICATION "${audio}")
endfunction()
