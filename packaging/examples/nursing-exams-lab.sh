# The settings of a school lab for the nursing exams, for every account: copy this file to
# /etc/profile.d/nursing-exams-lab.sh. The folder is made once, by root, for the group of
# the students' accounts (here "nursing"), with the set-group-ID bit, so that every copy
# file and the results log in it may be read and written by the whole group:
#   groupadd nursing
#   usermod -a -G nursing STUDENT     (for each student's account)
#   install -d -m 2770 -g nursing /srv/nursing-exams
# The report of the class: nursing-exams-report /srv/nursing-exams/results.csv
NURSING_EXAMS_COPY_DIR=/srv/nursing-exams
NURSING_EXAMS_RESULTS=/srv/nursing-exams/results.csv
export NURSING_EXAMS_COPY_DIR NURSING_EXAMS_RESULTS
