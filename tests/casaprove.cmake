# Empties the tests' home folder before a run, so nothing one run wrote is seen by the next.
#   cmake -DCASA=<folder> -P casaprove.cmake
file(REMOVE_RECURSE "${CASA}")
file(MAKE_DIRECTORY "${CASA}/.config" "${CASA}/.local/share" "${CASA}/.cache")
