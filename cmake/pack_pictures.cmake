# cmake -DLIST=FILE -DDRAWN=DIR -DOUTPUT=DIR -P pack_pictures.cmake
# Puts the pictures drawn in DRAWN (LIST names them, one a line, without
# ".png") into OUTPUT, each picture whose bytes are those of one named before
# it only as a line of OUTPUT/shared_pictures.txt: the name, a tab and the
# name kept. A skin's part drawn like the classic one's, or a thumbnail that
# is the avatar, is then stored once, and the engine loads it by either name.
foreach(variable LIST DRAWN OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "pack_pictures.cmake wants -D${variable}=...")
  endif()
endforeach()

file(STRINGS ${LIST} pictures)
set(shared "# Pictures stored under another name: the name, a tab, the name of the file.\n")
foreach(picture IN LISTS pictures)
  set(drawn ${DRAWN}/${picture}.png)
  set(output ${OUTPUT}/${picture}.png)
  file(SHA256 ${drawn} digest)
  if(DEFINED kept_${digest})
    file(REMOVE ${output})
    string(APPEND shared "${picture}\t${kept_${digest}}\n")
  else()
    set(kept_${digest} ${picture})
    get_filename_component(folder ${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${drawn} ${output} ONLY_IF_DIFFERENT)
  endif()
endforeach()
file(WRITE ${OUTPUT}/shared_pictures.txt "${shared}")
