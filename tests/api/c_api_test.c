/* SPDX-License-Identifier: MIT */
/* The interface compiled as C99: values, an error with its place and kind,
   a reused evaluator with integer results and degrees, and the wrong calls.
   Prints each failed check; exit status 1 when any failed. */
#include <stdio.h>
#include <string.h>

#include "ormic/evaluate.h"

/* Counts failed checks in this one counter, which main turns into the exit status after its last
   call, so one failure does not hide the later ones. The free functions come first, sharing one
   value and one error struct; then a single evaluator is created, switched between settings, and
   freed before the summary. */
static int failures = 0;

static void check(int ok, const char* what) {
    if (!ok) {
        printf("failed: %s\n", what);
        ++failures;
    }
}

int main(void) {
    double value = 0.0;
    ormic_error error;
    char text[ORMIC_FORMAT_SIZE];
    ormic_evaluator* ev;

    check(ormic_evaluate("(1+2)*3", &value, &error) == ORMIC_OK && value == 9.0, "(1+2)*3 is 9");
    /* The same error struct serves the calls that follow, so a success has to reset it, code and
       message both. */
    check(error.code == ORMIC_OK && error.message[0] == '\0', "a success leaves no message");
    check(ormic_evaluate("2+*3", &value, &error) == ORMIC_ERROR_SYNTAX, "2+*3 is a syntax error");
    check(error.column == 3 && error.line == 1, "2+*3 fails at 3:1");
    check(strstr(error.message, "3:1") != NULL, "the message ends in the place");
    check(ormic_evaluate("1/0", NULL, NULL) == ORMIC_ERROR_COMPUTATION, "1/0 is a computation error");
    check(ormic_evaluate(NULL, &value, &error) == ORMIC_ERROR_ARGUMENT, "a null text is an argument error");
    check(strcmp(ormic_status_name(ORMIC_ERROR_SYNTAX), "syntax") == 0, "the syntax status's name");
    check(strcmp(ormic_version(), ORMIC_VERSION_STRING) == 0, "the library's version");

    ev = ormic_evaluator_new();
    check(ev != NULL, "an evaluator is made");
    check(ormic_evaluator_set_integer(ev, 1) == ORMIC_OK, "integer results");
    /* 3.5 lies halfway between two integers and goes to the even one, 4. */
    check(ormic_evaluator_evaluate(ev, "7/2", 3, &value, &error) == ORMIC_OK && value == 4.0, "7/2 rounds to 4");
    check(ormic_evaluator_set_integer(ev, 0) == ORMIC_OK, "real results");
    check(ormic_evaluator_set_angle_factor(ev, ORMIC_DEGREES) == ORMIC_OK, "degrees");
    check(ormic_evaluator_evaluate(ev, "arctg(1)", 8, &value, &error) == ORMIC_OK, "arctg(1) evaluates");
    /* The value is the one arctg(1) just left: pi/4 radians divided by pi/180 is 45. The returned
       2 is the text's length without the terminating zero. */
    check(ormic_format(value, text, sizeof text) == 2 && strcmp(text, "45") == 0, "arctg(1) is 45 degrees");
    ormic_evaluator_free(ev);

    if (failures == 0) printf("all checks passed\n");
    return failures == 0 ? 0 : 1;
}
