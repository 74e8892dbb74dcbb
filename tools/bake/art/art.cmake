# Bakes assets/Sprites into atlases and assets/Texture into single pictures (see docs/art.md).
# Every drawing has a rule of its own, so the build renders them side by side and only when they change.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
lumaloo_bake_tool(lumaloo-bake-art ${CMAKE_CURRENT_LIST_DIR} PkgConfig::sdl pugixml::pugixml fmt::fmt)
target_compile_definitions(lumaloo-bake-art PRIVATE RSVG_CONVERT="${RSVG_CONVERT}")

# A file whose name starts with an underscore is no picture: it holds parts for the drawings beside it.
set(art_parts_pattern "/_[^/]*$")
file(GLOB_RECURSE art_drawings CONFIGURE_DEPENDS RELATIVE ${LUMALOO_ASSETS}
     ${LUMALOO_ASSETS}/Sprites/*.svg ${LUMALOO_ASSETS}/Texture/*.svg)
set(art_parts ${art_drawings})
list(FILTER art_parts INCLUDE REGEX ${art_parts_pattern})
list(FILTER art_drawings EXCLUDE REGEX ${art_parts_pattern})

# Renders assets/STEM.svg to FOLDER/STEM@1x.png and @2x.png, and appends those to the named list.
function(render_drawing stem folder list_name)
    cmake_path(GET stem PARENT_PATH home)
    set(parts ${art_parts})
    list(FILTER parts INCLUDE REGEX "^${home}${art_parts_pattern}")
    list(TRANSFORM parts PREPEND ${LUMALOO_ASSETS}/)
    set(pictures ${folder}/${stem}@1x.png ${folder}/${stem}@2x.png)
    add_custom_command(OUTPUT ${pictures}
        COMMAND lumaloo-bake-art render ${LUMALOO_ASSETS}/${stem}.svg ${folder}/${stem}
        DEPENDS lumaloo-bake-art ${LUMALOO_ASSETS}/${stem}.svg ${parts}
        COMMENT "Drawing ${stem}" VERBATIM)
    set(${list_name} ${${list_name}} ${pictures} PARENT_SCOPE)
endfunction()

function(add_art_target)
    set(rendered ${CMAKE_CURRENT_BINARY_DIR}/rendered)
    foreach(drawing ${art_drawings})
        string(REGEX REPLACE "\\.svg$" "" stem ${drawing})
        if(stem MATCHES "^Sprites/([^/]+)/(.+)$")
            set(atlas ${CMAKE_MATCH_1})
            list(APPEND atlases ${atlas})
            list(APPEND names_of_${atlas} ${CMAKE_MATCH_2})
            render_drawing(${stem} ${rendered} pictures_of_${atlas})
        elseif(stem MATCHES "^Texture/")
            render_drawing(${stem} ${LUMALOO_BAKED} baked)
        else()
            message(FATAL_ERROR "assets/${drawing}: a sprite belongs in the folder of an atlas")
        endif()
    endforeach()

    list(REMOVE_DUPLICATES atlases)
    foreach(atlas ${atlases})
        set(stem ${LUMALOO_BAKED}/Sprites/${atlas})
        set(files ${stem}.atlas ${stem}@1x.png ${stem}@2x.png)
        add_custom_command(OUTPUT ${files}
            COMMAND lumaloo-bake-art pack ${LUMALOO_ASSETS}/Sprites/${atlas} ${rendered}/Sprites/${atlas} ${stem}
                    ${names_of_${atlas}}
            DEPENDS lumaloo-bake-art ${pictures_of_${atlas}}
            COMMENT "Packing the atlas ${atlas}" VERBATIM)
        list(APPEND baked ${files})
    endforeach()

    # What was baked from a source that has since been deleted must not stay loadable.
    file(GLOB_RECURSE stale ${LUMALOO_BAKED}/Sprites/* ${LUMALOO_BAKED}/Texture/*)
    list(REMOVE_ITEM stale ${baked})
    if(stale)
        file(REMOVE ${stale})
    endif()

    add_custom_target(art DEPENDS ${baked})
    add_dependencies(assets art)
endfunction()
add_art_target()
