# Refuses a call (or any other use of a symbol) that runs against the layers.
# A static library is never linked on its own, so a forward declaration in a
# lower layer and a call into a higher one builds until some program links
# both; this check reads the symbols of each layer's library and fails when a
# layer needs a symbol that only a layer above it defines.
#
#   cmake -DFE_NM=<nm> -DFE_LAYERS=<a|b|c> -DFE_ARCHIVES=<a.a|b.a|c.a>
#         [-DFE_ABOVE=<x.a|y.a>] [-DFE_CXXFILT=<c++filt>] -P check_layer_links.cmake
#
# FE_LAYERS names the layers lowest first, FE_ARCHIVES their static libraries
# in the same order; FE_ABOVE are libraries above the core (the front-ends),
# whose symbols no layer may use either. Every refused use is listed as
# "LAYER uses SYMBOL, defined in HIGHER" and the script fails.

cmake_minimum_required(VERSION 3.25)

foreach(variable FE_NM FE_LAYERS FE_ARCHIVES)
    if(NOT ${variable})
        message(FATAL_ERROR "check_layer_links: ${variable} is not set")
    endif()
endforeach()
string(REPLACE "|" ";" layers "${FE_LAYERS}")
string(REPLACE "|" ";" archives "${FE_ARCHIVES}")
string(REPLACE "|" ";" above "${FE_ABOVE}")
list(LENGTH layers count)
list(LENGTH archives archive_count)
if(NOT count EQUAL archive_count)
    message(FATAL_ERROR "check_layer_links: ${count} layers but ${archive_count} libraries")
endif()

# The global symbols of ARCHIVE: the ones it defines (strong or weak) and the
# ones it uses without defining, each list sorted and without repeats.
function(read_symbols archive defined_out undefined_out)
    execute_process(COMMAND ${FE_NM} -P -g ${archive} RESULT_VARIABLE result
                    OUTPUT_VARIABLE listing ERROR_VARIABLE problem)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "check_layer_links: ${FE_NM} cannot read ${archive}: ${problem}")
    endif()
    string(REGEX MATCHALL "[^\n]+ U[^\n]*" used "${listing}")
    list(TRANSFORM used REPLACE " U.*" "")
    string(REGEX MATCHALL "[^\n]+ [ABCDGIRSTVWiu][^\n]*" defined "${listing}")
    list(TRANSFORM defined REPLACE " [ABCDGIRSTVWiu]( .*)?$" "")
    list(REMOVE_DUPLICATES used)
    list(REMOVE_DUPLICATES defined)
    set(${defined_out} "${defined}" PARENT_SCOPE)
    set(${undefined_out} "${used}" PARENT_SCOPE)
endfunction()

set(index 0)
foreach(archive IN LISTS archives)
    list(GET layers ${index} layer)
    read_symbols(${archive} defined_${index} used_${index})
    math(EXPR index "${index} + 1")
endforeach()
set(above_defined "")
foreach(archive IN LISTS above)
    read_symbols(${archive} defined ignored)
    list(APPEND above_defined ${defined})
endforeach()

# A demangled name for the message, when c++filt is at hand.
function(shown_name symbol out)
    set(${out} "${symbol}" PARENT_SCOPE)
    if(FE_CXXFILT)
        execute_process(COMMAND ${FE_CXXFILT} ${symbol} OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(name)
            set(${out} "${name}" PARENT_SCOPE)
        endif()
    endif()
endfunction()

set(refused "")
set(below "")  # what this layer and the ones below it define
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    list(GET layers ${index} layer)
    list(APPEND below ${defined_${index}})
    # What this layer uses and neither it nor a layer below defines...
    set(wanted ${used_${index}})
    if(wanted AND below)
        list(REMOVE_ITEM wanted ${below})
    endif()
    # ...that a layer above defines.
    set(outside ${wanted})
    set(upper_names "")
    set(upper_defined "")
    math(EXPR next "${index} + 1")
    if(next LESS count)
        foreach(upper RANGE ${next} ${last})
            list(APPEND upper_defined ${defined_${upper}})
        endforeach()
    endif()
    list(APPEND upper_defined ${above_defined})
    if(outside AND upper_defined)
        list(REMOVE_ITEM outside ${upper_defined})
    endif()
    if(outside)
        list(REMOVE_ITEM wanted ${outside})
    endif()
    foreach(symbol IN LISTS wanted)
        set(owner "a front-end")
        if(next LESS count)
            foreach(upper RANGE ${next} ${last})
                if(symbol IN_LIST defined_${upper})
                    list(GET layers ${upper} owner)
                    break()
                endif()
            endforeach()
        endif()
        shown_name("${symbol}" name)
        string(APPEND refused "${layer} uses ${name}, defined in ${owner}\n")
    endforeach()
endforeach()

if(refused)
    message("${refused}")
    message(FATAL_ERROR "A layer needs a symbol that only a layer above it defines (listed above).")
endif()
