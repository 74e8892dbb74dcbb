# Programs find their assets in ../share, next to their own folder: "assets" leads to the files that
# are used as they are, "baked" holds what the build makes of the art and sound sources.
set(LUMALOO_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(LUMALOO_BAKED ${PROJECT_BINARY_DIR}/share/baked)
file(MAKE_DIRECTORY ${LUMALOO_BAKED})
file(CREATE_LINK ${LUMALOO_ASSETS} ${PROJECT_BINARY_DIR}/share/assets SYMBOLIC)
add_custom_target(assets ALL)

# lumaloo_library(NAME FOLDER [EXCLUDE regex] [PUBLIC libs...] [PRIVATE libs...])
# A static library of every source under the folder.
function(lumaloo_library name folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# lumaloo_program(NAME MAIN_SOURCE libs...)
function(lumaloo_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} assets)
endfunction()

# lumaloo_bake_tool(NAME FOLDER libs...)
# A program that the build itself runs: always optimised and never sanitized, to keep builds quick.
function(lumaloo_bake_tool name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_options(${name} PRIVATE -O2 -fno-sanitize=all)
    target_link_options(${name} PRIVATE -fno-sanitize=all)
endfunction()

# lumaloo_tests(NAME FOLDER libs...)
# A test program of every source under the folder.
function(lumaloo_tests name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support GTest::gtest_main ${ARGN})
    add_dependencies(${name} assets)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# lumaloo_messages(NAME FOLDER)
# A static library of what protoc makes of the folder's .proto files. The generated code is long and
# never hot, so it is compiled as one unit and unoptimised, which takes seconds.
function(lumaloo_messages name folder)
    set(generated ${PROJECT_BINARY_DIR}/generated)
    file(GLOB protos CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.proto)
    list(TRANSFORM protos REPLACE "(.+)\\.proto$" "${generated}/\\1.pb.cc" OUTPUT_VARIABLE sources)
    list(TRANSFORM protos REPLACE "(.+)\\.proto$" "${generated}/\\1.pb.h" OUTPUT_VARIABLE headers)
    file(MAKE_DIRECTORY ${generated})
    add_custom_command(OUTPUT ${sources} ${headers}
        COMMAND ${PROTOC} --cpp_out=${generated} ${protos}
        DEPENDS ${protos} ${PROTOC}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    target_compile_options(${name} PRIVATE -O0 -g0 -w)
    target_include_directories(${name} SYSTEM PUBLIC ${generated})
    target_link_libraries(${name} PUBLIC PkgConfig::protobuf)
endfunction()
