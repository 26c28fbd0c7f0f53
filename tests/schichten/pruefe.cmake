# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each layer probe and checks that the build fails, for the reason it must, where the layers forbid the include;
# run by CTest as: cmake -DBAU=<build dir> -P pruefe.cmake
function(probe ziel soll_gelingen muster)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BAU} --target ${ziel}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(soll_gelingen)
    if(NOT ergebnis EQUAL 0)
      message(FATAL_ERROR "${ziel} should compile:\n${ausgabe}")
    endif()
  else()
    if(ergebnis EQUAL 0)
      message(FATAL_ERROR "${ziel} compiled, but its include crosses the layers")
    endif()
    if(NOT ausgabe MATCHES "${muster}")
      message(FATAL_ERROR "${ziel} failed for another reason:\n${ausgabe}")
    endif()
  endif()
  message(STATUS "${ziel}: as it must be")
endfunction()

probe(schicht_core_sieht_core TRUE "")
probe(schicht_core_sieht_widgets FALSE "toolkit\\.h.*(No such file|not found)")
probe(schicht_core_sieht_gui FALSE "QImage.*(No such file|not found)")
probe(schicht_widgets_sieht_app FALSE "anwendung\\.h.*(No such file|not found)")
