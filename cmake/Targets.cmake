# Adds every subfolder of `parent` that has a CMakeLists.txt.
function(brakko_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS "${parent}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# A static library of all sources in and below the current folder, main.cpp aside.
#   brakko_library(name [PUBLIC libraries...] [PRIVATE libraries...])
function(brakko_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# A tool in the build folder: the library `<name>_lib`, which tests link too, and main.cpp.
function(brakko_tool name)
    brakko_library(${name}_lib ${ARGN})
    target_include_directories(${name}_lib PUBLIC "${PROJECT_SOURCE_DIR}/tools")
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_lib)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()

# The test program `test_<name>` of all sources in and below the current folder.
function(brakko_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE test_support ${ARGN})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
