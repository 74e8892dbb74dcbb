# Every assets/Sounds/NAME.sound is played into Sounds/NAME.wav; docs/sound.md describes the scores.
lumaloo_bake_tool(bake-sound ${CMAKE_CURRENT_LIST_DIR} fmt::fmt)

file(GLOB scores CONFIGURE_DEPENDS ${LUMALOO_ASSETS}/Sounds/*.sound)
file(GLOB kits CONFIGURE_DEPENDS ${LUMALOO_ASSETS}/Sounds/*.kit)
file(MAKE_DIRECTORY ${LUMALOO_BAKED}/Sounds)

set(waves)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(wave ${LUMALOO_BAKED}/Sounds/${name}.wav)
    add_custom_command(OUTPUT ${wave} COMMAND bake-sound ${score} ${wave}
                       DEPENDS bake-sound ${score} ${kits} COMMENT "Baking the sound ${name}" VERBATIM)
    list(APPEND waves ${wave})
endforeach()
add_custom_target(sounds DEPENDS ${waves})
add_dependencies(assets sounds)
