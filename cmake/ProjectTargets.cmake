# add_project_library(name folder deps...)
# A static library made of the .cpp files directly inside the folder; headers are
# included as "folder/File.h" relative to src/.
function(add_project_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_unit_test(name folder deps... [PROPERTIES name value...])
# One GoogleTest executable made of the .cpp files of tests/<folder>; every test
# case is registered with ctest and runs on Qt's offscreen platform. PROPERTIES
# adds test properties to every case; each value must be a single item (the test
# discovery splits lists), so further environment goes in as
# ENVIRONMENT_MODIFICATION "NAME=set:value". The source folder is compiled into
# the test support library (MARVEX_SOURCE_DIR).
function(add_unit_test name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PROPERTIES")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE testsupport ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${arg_PROPERTIES}
    DISCOVERY_TIMEOUT 60)
endfunction()
