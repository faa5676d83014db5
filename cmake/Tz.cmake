# Project-wide helpers. Subsystems call these instead of wiring targets by hand.

# Window code: an OBJECT library, so every window's self-registration is linked into
# the main program, the gallery, the scenario driver and the window tests.
function(tz_add_windows name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${A_SOURCES})
  target_link_libraries(${name} PUBLIC tz_ui ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY TZ_WINDOW_LIBS ${name})
endfunction()

# Links every window library into TARGET; called once all subsystems are known.
function(tz_link_all_windows target)
  set_property(GLOBAL APPEND PROPERTY TZ_WINDOW_CONSUMERS ${target})
endfunction()

# Every test prints Qt's text types as text in a failed check, whoever built its target.
set_property(TARGET GTest::gtest APPEND PROPERTY INTERFACE_COMPILE_OPTIONS
             "SHELL:-include ${PROJECT_SOURCE_DIR}/common/testkit/QtPrinters.h")

# A test program ends with 77 when a test was skipped and none failed (common/testkit/
# main/TestExit.h): CTest then shows it as skipped, not passed.
# UNPRIVILEGED: the test trashes or deletes files, so it runs in a private home, as the
# user nobody when started as root (tests/run-unprivileged.sh).
function(_tz_test name label main)
  cmake_parse_arguments(A "UNPRIVILEGED" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock ${main})
  if(A_UNPRIVILEGED)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/run-unprivileged.sh $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS ${label} SKIP_RETURN_CODE 77
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# Tests of plain logic: also run under the sanitizers in CI.
function(tz_add_logic_test name)
  if(NOT TARGET tz_logic_test_main)
    add_library(tz_logic_test_main STATIC ${PROJECT_SOURCE_DIR}/common/testkit/main/LogicTestMain.cpp)
    target_include_directories(tz_logic_test_main PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(tz_logic_test_main PUBLIC GTest::gtest Qt6::Core)
  endif()
  _tz_test(${name} logic tz_logic_test_main ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TZ_LOGIC_TESTS ${name})
endfunction()

# Tests that drive real windows offscreen.
function(tz_add_window_test name)
  _tz_test(${name} window tz_testkit ${ARGN})
  target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/common/testkit/main/WindowTestMain.cpp)
  tz_link_all_windows(${name})
  if(TZ_ONLY)
    target_compile_definitions(${name} PRIVATE TZ_PARTIAL_BUILD)
  endif()
endfunction()

# A benchmark executable; `make bench` runs every one in turn with its ARGS.
function(tz_add_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY TZ_BENCHES ${name})
  string(REPLACE ";" " " args "${A_ARGS}")
  set_property(GLOBAL APPEND PROPERTY TZ_BENCH_COMMANDS "$<TARGET_FILE:${name}> ${args}")
endfunction()

# A libFuzzer entry point (LLVMFuzzerTestOneInput in SOURCES). Always builds a
# regression runner that replays CORPUS as a logic test; with TZ_FUZZ also the fuzzer.
function(tz_add_fuzzer name)
  cmake_parse_arguments(A "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_regress ${A_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  target_link_libraries(${name}_regress PRIVATE ${A_LIBS})
  add_test(NAME ${name}_corpus COMMAND ${name}_regress ${A_CORPUS})
  set_tests_properties(${name}_corpus PROPERTIES LABELS logic
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  set_property(GLOBAL APPEND PROPERTY TZ_LOGIC_TESTS ${name}_regress)
  if(TZ_FUZZ)
    add_executable(${name} ${A_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    set_property(GLOBAL APPEND PROPERTY TZ_FUZZERS ${name})
    set_property(GLOBAL APPEND PROPERTY TZ_FUZZ_COMMANDS "$<TARGET_FILE:${name}> ${A_CORPUS}")
  endif()
endfunction()

# Adds every child folder that has a CMakeLists.txt, in name order. With TZ_ONLY set
# (a list of folder names), folders not named there are left out: a developer can
# build one applet without the others.
function(tz_add_child_folders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    tz_skipped(${child} skip)
    if(skip)
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# With TZ_ONLY set (a list of subsystem folders), the other subsystems and their tests,
# scenarios, benchmarks and fuzzers are left out, so one applet builds without the
# others. common and shell always stay.
function(tz_skipped name out)
  set(skip FALSE)
  if(TZ_ONLY AND name IN_LIST TZ_SUBSYSTEMS AND NOT name IN_LIST TZ_ONLY
     AND NOT name MATCHES "^(common|shell)$")
    set(skip TRUE)
  endif()
  set(${out} ${skip} PARENT_SCOPE)
endfunction()

# A subsystem folder: its root holds the rules (library tz_NAME, linked to the core
# alone, so a widget in the rules fails to build); windows/ holds its windows
# (tz_NAME_windows, linked into every program). Data files sit in data/; any other
# child folder must have a CMakeLists.txt of its own, else configuring stops.
# LIBS: further libraries the rules need; WINDOW_LIBS: further ones the windows need.
function(tz_add_subsystem name)
  cmake_parse_arguments(A "" "" "LIBS;WINDOW_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND NOT child MATCHES "^(windows|data)$"
       AND NOT EXISTS ${dir}/${child}/CMakeLists.txt)
      message(FATAL_ERROR "${dir}/${child}: a subsystem holds its rules at its root, its windows in windows/ and data in data/; this folder is none of these")
    endif()
  endforeach()
  file(GLOB logic CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER logic EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB windows CONFIGURE_DEPENDS ${dir}/windows/*.cpp ${dir}/windows/*.h)
  set(window_libs ${A_WINDOW_LIBS})
  if(logic)
    add_library(tz_${name} STATIC ${logic})
    target_link_libraries(tz_${name} PUBLIC tz_core ${A_LIBS})
    list(APPEND window_libs tz_${name})
  endif()
  if(windows)
    tz_add_windows(tz_${name}_windows SOURCES ${windows} LIBS ${window_libs})
  endif()
endfunction()

# A subsystem's tests: *Test.cpp are logic tests, window/*Test.cpp window tests.
# UNPRIVILEGED_WINDOWS: the window tests trash or delete files.
function(tz_add_subsystem_tests name)
  cmake_parse_arguments(A "UNPRIVILEGED_WINDOWS" "" "LIBS" ${ARGN})
  file(GLOB logic CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  file(GLOB windows CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/window/*Test.cpp)
  if(logic)
    tz_add_logic_test(tz_${name}_test SOURCES ${logic} LIBS ${A_LIBS})
  endif()
  set(unprivileged)
  if(A_UNPRIVILEGED_WINDOWS)
    set(unprivileged UNPRIVILEGED)
  endif()
  if(windows)
    tz_add_window_test(tz_${name}_window_test ${unprivileged} SOURCES ${windows} LIBS ${A_LIBS})
  endif()
endfunction()

function(tz_finish)
  get_property(windows GLOBAL PROPERTY TZ_WINDOW_LIBS)
  get_property(consumers GLOBAL PROPERTY TZ_WINDOW_CONSUMERS)
  foreach(c IN LISTS consumers)
    target_link_libraries(${c} PRIVATE ${windows})
  endforeach()

  get_property(logic GLOBAL PROPERTY TZ_LOGIC_TESTS)
  add_custom_target(logic-tests)
  if(logic)
    add_dependencies(logic-tests ${logic})
  endif()

  get_property(fuzzers GLOBAL PROPERTY TZ_FUZZERS)
  add_custom_target(fuzzers)
  if(fuzzers)
    add_dependencies(fuzzers ${fuzzers})
  endif()

  get_property(fuzz_commands GLOBAL PROPERTY TZ_FUZZ_COMMANDS)
  string(REPLACE ";" "\n" fuzz_lines "${fuzz_commands}")
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzzers.txt CONTENT "${fuzz_lines}\n")

  get_property(benches GLOBAL PROPERTY TZ_BENCHES)
  get_property(commands GLOBAL PROPERTY TZ_BENCH_COMMANDS)
  set(script "#!/bin/sh\nset -e\n")
  foreach(cmd IN LISTS commands)
    string(APPEND script "${cmd}\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/run-benchmarks.sh CONTENT "${script}"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  add_custom_target(run-benchmarks COMMAND sh ${PROJECT_BINARY_DIR}/run-benchmarks.sh
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} USES_TERMINAL)
  if(benches)
    add_dependencies(run-benchmarks ${benches})
  endif()
endfunction()
