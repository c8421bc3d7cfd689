# Helpers shared by every folder's CMakeLists.txt.

# zorvik_library(NAME [DEPS lib...] [PRIVATE_DEPS lib...])
# One static library from every .cpp of the calling folder (subfolders included).
function(zorvik_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# zorvik_test(NAME [LIBS lib...] [XVFB])
# One GoogleTest executable from every .cpp of the calling test folder, registered with CTest.
# XVFB: each test runs inside its own virtual X display (scripts/xvfb-exec) when Xvfb is installed, so
# tests that open a window and an OpenGL context (Mesa's software renderer) run on headless
# machines, even where ZORVIK_HEADLESS=1 tells the game itself to stay headless; such tests skip
# themselves when no display can be opened.
function(zorvik_test name)
  cmake_parse_arguments(ARG "XVFB" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ZORVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(ARG_XVFB)
    find_program(ZORVIK_XVFB Xvfb)
    if(ZORVIK_XVFB)
      set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
        env ZORVIK_HEADLESS=0 ${PROJECT_SOURCE_DIR}/scripts/xvfb-exec)
    endif()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ZORVIK_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
