fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
/ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
/ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
2 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
/ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
< fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
> fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
v fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
, fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
, fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
2 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
/ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
< fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
> fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
, fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
y fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
'    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
#fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
                i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                c fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                l fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                u fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                d fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                back.program == header.program,
                            "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
/ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
#fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
                i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                c fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                l fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                u fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                d fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                back.program == header.program,
                            "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
#fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
                i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                c fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                l fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                u fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                d fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                  back.program == header.program,
                              "the header reads back unchanged, notes with their line breaks");
                fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                                back.program == header.program,
                            "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
/ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
C fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
V fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
M fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
F fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
T fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
O fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
I fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 8 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 _ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 *fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 _ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");)
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
{
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");

    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    Q fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    S fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
     f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     : fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     : fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     y fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     O fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
     (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
      d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
      a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
      t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
      a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
      , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
      fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
      s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
      i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
      z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
      e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");)
         fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                     "the header reads back unchanged, notes with their line breaks");)
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
    ;
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");

    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    (    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
o    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
s    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
b    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
o    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
o    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
l    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
b    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
u    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
i    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
l    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
i    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
{    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
f    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
a    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
l    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
s    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
,    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
r    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
u    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
}    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    {
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");

        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        T fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        x fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        t fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        G fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        r fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        d fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        p fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        l fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        a fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        = fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        m fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        a fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        k fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        E fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        x fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        r fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        c fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        s fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        G fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        r fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        d fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                     "the header reads back unchanged, notes with their line breaks");)
            fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                            back.program == header.program,
                        "the header reads back unchanged, notes with their line breaks");
        ;
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");

        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        c fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        o fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        s fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        t fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        t fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        l fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        f fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        t fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        = fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        r fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        a fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        d fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        P fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        r fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        o fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        g fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        r fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        a fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        m fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        L fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        s fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                     "the header reads back unchanged, notes with their line breaks");
         l fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         e fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         s fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         ,
         fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                     "the header reads back unchanged, notes with their line breaks");
         fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                     "the header reads back unchanged, notes with their line breaks");
         p fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         l fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         a fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         ,
         fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                     "the header reads back unchanged, notes with their line breaks");
         fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                     "the header reads back unchanged, notes with their line breaks");
         b fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         u fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         l fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         t fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         i fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");
         n fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                           back.program == header.program,
                       "the header reads back unchanged, notes with their line breaks");)
            fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                            back.program == header.program,
                        "the header reads back unchanged, notes with their line breaks");
        ;
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");

        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                    "the header reads back unchanged, notes with their line breaks");
        f fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        u fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        z fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
        z fuzz::check(back.notes == header.notes && back.mood == header.mood &&
                          back.program == header.program,
                      "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 > fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 0 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 &fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
 &fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 < fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
      .fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                   "the header reads back unchanged, notes with their line breaks");
  s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");)
      fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 "    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
 "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
     .fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 C fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 > fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 2 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 &fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
 &fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
     .fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
 c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 C fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 E fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 C fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 "    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
 "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
/ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
/ fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
W fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
Q fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
S fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
= fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
F fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");)
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
     .fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 C fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 "    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
 "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
v fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
y fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
T fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
G fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
= fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
E fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
G fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");)
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 P fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 0 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 "    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
 "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 F fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 "    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
 "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
    }
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");

    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    / fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    / fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    T fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    y fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
    f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
    e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
'    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
W fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
H fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
T fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
G fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
= fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
E fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
G fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");)
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
W fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");)
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
6 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");)
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
Q fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
S fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
= fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
F fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");)
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
     .fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                  "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 1 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 + fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 C fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 "    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
 "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
W fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
H fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
T fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
G fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
= fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
E fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
x fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
G fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");)
    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 W fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 0 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 "    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
 "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
b    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
a    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
k    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
.    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
o    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
s    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
=    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
=    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
h    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
a    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
d    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
r    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
.    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
o    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
s    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
.    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
r    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
i    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
m    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
m    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
d    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
(    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
|    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
|    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
!    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
h    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
a    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
d    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
r    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
.    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
o    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
e    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
s    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
.    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
o    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
a    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
i    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
s    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
(    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
Q    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
L    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
a    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
i    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
1    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
S    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
r    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
i    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
g    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
(    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
<    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
b    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
r    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
>    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
= fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
= fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
| fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
| fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
.fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
Q    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
L    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
a    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
t    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
i    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
1    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
C    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
h    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
a    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
r    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
(    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
'    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
\    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
'    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
, fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
f fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
z fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
:    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
(fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 F fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 = fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 p fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 m fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 F fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 l fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 L fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 i fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 (fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
  w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
  t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");)
     fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                 "the header reads back unchanged, notes with their line breaks");
 , fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
               "the header reads back unchanged, notes with their line breaks");
 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
             "the header reads back unchanged, notes with their line breaks");
 "    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
 "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
o fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
w fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
s fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
b fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
k fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
c fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
h fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
a fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
g fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
d fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
"    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
)    fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
                "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
e fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
t fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
u fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
r fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
n fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
0 fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
              "the header reads back unchanged, notes with their line breaks");
;
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
}
fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");

fuzz::check(back.notes == header.notes && back.mood == header.mood && back.program == header.program,
            "the header reads back unchanged, notes with their line breaks");
