# The file `in` compressed into `out` as Debian keeps manual pages and
# changelogs: gzip -9 without a name or time stamp, so that the same text
# gives the same bytes. The target `target` builds it.
function(quillion_gzip target in out)
  add_custom_command(OUTPUT "${out}" COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" "${in}" "${out}"
                     DEPENDS "${in}" VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
