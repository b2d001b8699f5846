#!/bin/sh
# A print backend for the tests' private scheduler: saves the bytes of each job to
# job-<id> in the folder its device URI names (capture:/folder), exactly as received.
if [ $# -eq 0 ]; then
    # Asked which devices it serves.
    echo 'direct capture "Unknown" "Job capture of the tests"'
    exit 0
fi
folder=${DEVICE_URI#capture:}
part="$folder/job-$1.part"
if [ $# -ge 6 ]; then
    /bin/cat "$6" > "$part" || exit 1
else
    /bin/cat > "$part" || exit 1
fi
# The job appears under its final name only once it is whole.
/bin/mv "$part" "$folder/job-$1"
