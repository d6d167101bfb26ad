# How the payload's input files are checked, made and embedded.

# The names and the lengths of a list of name/length pairs.
function(vx_split_pairs pairs names_out lengths_out)
  set(names "")
  set(lengths "")
  while(pairs)
    list(POP_FRONT pairs name length)
    list(APPEND names ${name})
    list(APPEND lengths ${length})
  endwhile()
  set(${names_out} ${names} PARENT_SCOPE)
  set(${lengths_out} ${lengths} PARENT_SCOPE)
endfunction()

# 1.jpg, its length, 2.jpg, ... from VX_BACKGROUNDS.
function(vx_background_lengths out)
  set(pairs "")
  set(rest ${VX_BACKGROUNDS})
  set(k 0)
  while(rest)
    list(POP_FRONT rest length width height)
    math(EXPR k "${k} + 1")
    list(APPEND pairs ${k}.jpg ${length})
  endwhile()
  set(${out} ${pairs} PARENT_SCOPE)
endfunction()

# A missing or unreadable input stops the configure; a length other than the
# table's is embedded as it is, with a warning that lists it.
function(vx_check_inputs dir pairs)
  set(odd "")
  vx_split_pairs("${pairs}" names lengths)
  foreach(name length IN ZIP_LISTS names lengths)
    set(path ${dir}/${name})
    if(NOT EXISTS ${path} OR IS_DIRECTORY ${path})
      message(FATAL_ERROR "Payload input missing: ${path}")
    endif()
    execute_process(COMMAND test -r ${path} RESULT_VARIABLE unreadable)
    if(unreadable)
      message(FATAL_ERROR "Payload input unreadable: ${path}")
    endif()
    file(SIZE ${path} size)
    if(NOT size EQUAL length)
      string(APPEND odd "\n  ${path}: ${size} bytes, the table says ${length}")
    endif()
  endforeach()
  if(odd)
    message(WARNING "Payload inputs embedded as they are, with lengths other than the table's:${odd}")
  endif()
endfunction()

# The sample product: real programs from sample/, generated texts and pictures,
# each exactly the table's length.
function(vx_sample_product dir)
  set(preview 0)
  vx_split_pairs("${VX_PRODUCT_FILES}" names lengths)
  foreach(name length IN ZIP_LISTS names lengths)
    set(out ${dir}/${name})
    get_filename_component(out_dir ${out} DIRECTORY)
    if(name STREQUAL "VxBox.exe")
      set(command pad $<TARGET_FILE:vx_sample_VxBox> ${out} ${length})
      set(depends vx_sample_VxBox $<TARGET_FILE:vx_sample_VxBox>)
    elseif(name STREQUAL "VxGn.Vx")
      set(command pad $<TARGET_FILE:vx_sample_VxGn> ${out} ${length})
      set(depends vx_sample_VxGn $<TARGET_FILE:vx_sample_VxGn>)
    elseif(name STREQUAL "VxGn.cfg")
      set(command text ${out} ${length} config)
      set(depends "")
    elseif(name STREQUAL "Data/VxBaby.ini")
      set(command text ${out} ${length} baby)
      set(depends "")
    else()
      set(command jpeg ${out} ${length} 720 450 preview ${preview})
      set(depends "")
      math(EXPR preview "${preview} + 1")
    endif()
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${VX_PRODUCT_TOOL} ${command}
      DEPENDS vx_host_tools ${VX_PRODUCT_TOOL} ${depends}
      VERBATIM)
  endforeach()
endfunction()

function(vx_sample_backgrounds dir)
  set(rest ${VX_BACKGROUNDS})
  set(k 0)
  while(rest)
    list(POP_FRONT rest length width height)
    math(EXPR k "${k} + 1")
    add_custom_command(
      OUTPUT ${dir}/${k}.jpg
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${VX_PRODUCT_TOOL} jpeg ${dir}/${k}.jpg ${length} ${width} ${height} background ${k}
      DEPENDS vx_host_tools ${VX_PRODUCT_TOOL}
      VERBATIM)
  endwhile()
endfunction()

# The product files as vx_payload_block_1 to _29 in table order, the pictures
# as vx_background_block_1 to _3.
function(vx_embed_blocks target product_dir background_dir)
  set(blocks "")
  set(number 0)
  vx_split_pairs("${VX_PRODUCT_FILES}" names lengths)
  foreach(name ${names})
    math(EXPR number "${number} + 1")
    list(APPEND blocks vx_payload_block_${number} ${product_dir}/${name})
  endforeach()
  foreach(k 1 2 3)
    list(APPEND blocks vx_background_block_${k} ${background_dir}/${k}.jpg)
  endforeach()
  vx_embed(${target} ${blocks})
endfunction()

# payload_table.cpp from its template: a row for every file of the table.
function(vx_payload_table out)
  set(VX_PAYLOAD_ROWS "")
  set(number 0)
  vx_split_pairs("${VX_PRODUCT_FILES}" names lengths)
  foreach(name ${names})
    math(EXPR number "${number} + 1")
    string(REPLACE "/" "\\\\" path "\\\\Vantorix\\\\${name}")
    string(APPEND VX_PAYLOAD_ROWS "    {\"${path}\", &vx_payload_block_${number}},\n")
  endforeach()
  set(VX_PAYLOAD_COUNT ${number})
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/payload_table.cpp.in ${out} @ONLY)
endfunction()
