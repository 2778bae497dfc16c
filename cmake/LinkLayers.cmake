# Holds each library of ORBILITE_LINK_LAYERS to the layers below its own: a link to
# its own layer or one above would let the libraries need each other again.
function(orbilite_check_link_layers)
    foreach(target IN LISTS ORBILITE_LINK_LAYERS)
        if(NOT TARGET ${target})
            continue() # the model-only build has only the bottom layers
        endif()
        list(FIND ORBILITE_LINK_LAYERS ${target} level)
        get_target_property(direct ${target} LINK_LIBRARIES)
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        foreach(item IN LISTS direct interface)
            # A static library's private links reach its users as $<LINK_ONLY:...>.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" item "${item}")
            list(FIND ORBILITE_LINK_LAYERS "${item}" other)
            if(other GREATER_EQUAL level)
                message(FATAL_ERROR "${target} links ${item}, which is not in a layer below it; "
                                    "see the layers at the top of CMakeLists.txt")
            endif()
        endforeach()
    endforeach()
endfunction()
