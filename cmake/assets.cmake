# The asset step: assets/ holds only sources, and the build mirrors it into
# ${CMAKE_BINARY_DIR}/assets beside bin/, where the engine looks for it
# (<directory of the executable>/../assets). One command a file, so a change
# rebuilds just that file and a new file is picked up at the next build:
#   *.svg                  -> *.png at the picture's own size (design pixels),
#                             recompressed without loss by optipng; a picture
#                             byte for byte like another is stored once
#   sounds/**/*.synth      -> *.ogg through qc-synth (tools/synth)
#   anything else          -> copied as it is
# The fonts come from their Debian packages into assets/fonts/, deflated
# (NAME.gz; the engine reads each into memory once).

find_program(QC_RSVG_CONVERT rsvg-convert)
if(NOT QC_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing: install librsvg2-bin (see packages.txt)")
endif()

# rsvg-convert writes quickly rather than small: a lossless recompression
# (the best of several filters, palette where the colours fit) takes a
# quarter off the pictures, the same pixels.
find_program(QC_OPTIPNG optipng)
if(NOT QC_OPTIPNG)
  message(FATAL_ERROR "optipng is missing: install optipng (see packages.txt)")
endif()

find_program(QC_GZIP gzip)
if(NOT QC_GZIP)
  message(FATAL_ERROR "gzip is missing: install gzip")
endif()

set(QC_ASSETS_OUTPUT ${CMAKE_BINARY_DIR}/assets)
# A second build of the same sources (the sanitizers') may use the assets of
# one built already instead of drawing them again: its assets/ is then a link
# to that folder, which the other build keeps up to date.
set(QC_PREBUILT_ASSETS "" CACHE PATH "an assets folder built already, linked instead of built again")
set(QC_RECIPE_EXTENSION synth)

# Font file -> the package that installs it: the faces the theme uses.
set(QC_FONTS
  /usr/share/fonts/opentype/league-spartan/LeagueSpartan-SemiBold.otf fonts-league-spartan
  /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf fonts-league-spartan
  /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf fonts-league-spartan
  # What players type may be in any script; this covers far more than the title face.
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf fonts-dejavu-core
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf fonts-dejavu-core)

# qc_asset_tree(TARGET SOURCE dir OUTPUT dir): the custom commands for every
# file below SOURCE (its CMakeLists.txt aside), gathered under TARGET.
function(qc_asset_tree target)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT" "" ${ARGN})
  if(QC_PREBUILT_ASSETS)
    if(NOT IS_DIRECTORY ${QC_PREBUILT_ASSETS})
      message(FATAL_ERROR "QC_PREBUILT_ASSETS: ${QC_PREBUILT_ASSETS} is no folder (build the other one first)")
    endif()
    if(IS_SYMLINK ${ARG_OUTPUT})
      file(REMOVE ${ARG_OUTPUT})
    elseif(IS_DIRECTORY ${ARG_OUTPUT})
      file(REMOVE_RECURSE ${ARG_OUTPUT})
    endif()
    file(CREATE_LINK ${QC_PREBUILT_ASSETS} ${ARG_OUTPUT} SYMBOLIC)
    add_custom_target(${target})
    return()
  endif()
  # A folder that was a link to another build's assets becomes our own again.
  if(IS_SYMLINK ${ARG_OUTPUT})
    file(REMOVE ${ARG_OUTPUT})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${ARG_SOURCE} ${ARG_SOURCE}/*)
  list(REMOVE_ITEM sources CMakeLists.txt)
  # The game's pictures are drawn into `drawn` first; the packing below puts
  # them in the output, each set of identical ones as one file.
  set(drawn ${CMAKE_CURRENT_BINARY_DIR}/drawn)
  set(outputs)   # what the target's commands make
  set(made)      # what the step leaves in the output folder
  set(packed)    # the pictures that go through the packing, by name
  set(drawn_files)
  foreach(relative IN LISTS sources)
    set(input ${ARG_SOURCE}/${relative})
    get_filename_component(folder ${relative} DIRECTORY)
    get_filename_component(extension ${relative} LAST_EXT)
    string(REGEX REPLACE "\\.[^./]*$" "" stem ${relative})
    if(extension STREQUAL ".svg")
      # The local server reads its own pictures by file name: they stay files.
      if(relative MATCHES "^server/")
        set(output ${ARG_OUTPUT}/${stem}.png)
        list(APPEND outputs ${output})
      else()
        set(output ${drawn}/${stem}.png)
        list(APPEND packed ${stem})
        list(APPEND drawn_files ${output})
      endif()
      get_filename_component(output_folder ${output} DIRECTORY)
      add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_folder}
        COMMAND ${QC_RSVG_CONVERT} --format=png --output=${output} ${input}
        COMMAND ${QC_OPTIPNG} -quiet -o2 -strip all ${output}
        DEPENDS ${input}
        COMMENT "Drawing ${relative}"
        VERBATIM)
      list(APPEND made ${ARG_OUTPUT}/${stem}.png)
      continue()
    elseif(extension STREQUAL ".${QC_RECIPE_EXTENSION}" AND relative MATCHES "^sounds/")
      set(output ${ARG_OUTPUT}/${stem}.ogg)
      add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_OUTPUT}/${folder}
        COMMAND $<TARGET_FILE:qc-synth> ${input} ${output}
        DEPENDS ${input} qc-synth
        COMMENT "Playing ${relative}"
        VERBATIM)
    else()
      set(output ${ARG_OUTPUT}/${relative})
      add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${input} ${output}
        DEPENDS ${input}
        COMMENT "Copying ${relative}"
        VERBATIM)
    endif()
    list(APPEND outputs ${output})
    list(APPEND made ${output})
  endforeach()

  # The packing: each drawn picture is copied to the output unless one drawn
  # before it (by name) has the same bytes; the names left out go to
  # shared_pictures.txt with the name kept, and the engine's picture loader
  # follows it. It runs whenever a picture is drawn again.
  set(packed_list ${CMAKE_CURRENT_BINARY_DIR}/packed_pictures.txt)
  string(REPLACE ";" "\n" packed_lines "${packed}")
  file(CONFIGURE OUTPUT ${packed_list} CONTENT "${packed_lines}\n" @ONLY)
  set(shared_list ${ARG_OUTPUT}/shared_pictures.txt)
  add_custom_command(OUTPUT ${shared_list}
    COMMAND ${CMAKE_COMMAND} -DLIST=${packed_list} -DDRAWN=${drawn} -DOUTPUT=${ARG_OUTPUT}
            -P ${PROJECT_SOURCE_DIR}/cmake/pack_pictures.cmake
    DEPENDS ${drawn_files} ${packed_list} ${PROJECT_SOURCE_DIR}/cmake/pack_pictures.cmake
    COMMENT "Packing the pictures"
    VERBATIM)
  list(APPEND outputs ${shared_list})
  list(APPEND made ${shared_list})

  list(LENGTH QC_FONTS font_words)
  math(EXPR last "${font_words} - 1")
  foreach(index RANGE 0 ${last} 2)
    math(EXPR package_index "${index} + 1")
    list(GET QC_FONTS ${index} font)
    list(GET QC_FONTS ${package_index} package)
    if(NOT EXISTS ${font})
      message(FATAL_ERROR "${font} is missing: install ${package} (see packages.txt)")
    endif()
    get_filename_component(name ${font} NAME)
    set(output ${ARG_OUTPUT}/fonts/${name}.gz)
    # The same bytes, deflated: about half the size.
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E copy ${font} ${ARG_OUTPUT}/fonts/${name}
      COMMAND ${QC_GZIP} -9 --no-name --force ${ARG_OUTPUT}/fonts/${name}
      DEPENDS ${font}
      COMMENT "Deflating font ${name}"
      VERBATIM)
    list(APPEND outputs ${output})
    list(APPEND made ${output})
  endforeach()

  # Adding or removing a source re-runs this at the next build (the globs are
  # CONFIGURE_DEPENDS): drop what no source makes any more, so that a picture
  # renamed in assets/ cannot go on being found under its old name. Only the
  # folders that the step writes are swept; CMake's own files stay.
  set(swept fonts)
  foreach(relative IN LISTS sources)
    string(REGEX MATCH "^[^/]+/" top ${relative})
    if(top)
      string(REGEX REPLACE "/$" "" top ${top})
      list(APPEND swept ${top})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES swept)
  foreach(folder IN LISTS swept)
    file(GLOB_RECURSE built ${ARG_OUTPUT}/${folder}/*)
    foreach(file IN LISTS built)
      if(NOT file IN_LIST made)
        message(STATUS "Removing ${file}: no asset source makes it now")
        file(REMOVE ${file})
      endif()
    endforeach()
  endforeach()

  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
