<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>quiz::app::Packs</name>
    <message numerus="yes">
        <source>%n task(s)</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) in the final test</source>
        <translation>
            <numerusform>%n item in the final test</numerusform>
            <numerusform>%n items in the final test</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quiz::maker::Maker</name>
    <message numerus="yes">
        <source>Final test (%n pictures)</source>
        <translation>
            <numerusform>Final test (%n picture)</numerusform>
            <numerusform>Final test (%n pictures)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Problems: %n (a click shows where)</source>
        <translation>
            <numerusform>&amp;Problems: %n (a click shows where)</numerusform>
            <numerusform>&amp;Problems: %n (a click shows where)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quiz::pack::Loader</name>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more key(s) given twice further on; allowed: each key once in an object, so keep one of each</source>
        <translation>
            <numerusform>%n more key is given twice further on; allowed: each key once in an object, so keep one of each</numerusform>
            <numerusform>%n more keys are given twice further on; allowed: each key once in an object, so keep one of each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>…and %n more problem(s)</source>
        <translation>
            <numerusform>…and %n more problem</numerusform>
            <numerusform>…and %n more problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quiz::report::ReportWindow</name>
    <message numerus="yes">
        <source>%1 — %n runs (%2)</source>
        <translation>
            <numerusform>%1 — %n run (%2)</numerusform>
            <numerusform>%1 — %n runs (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Files s&amp;kipped: %n</source>
        <translation>
            <numerusform>Files s&amp;kipped: %n</numerusform>
            <numerusform>Files s&amp;kipped: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quiz::results::Report</name>
    <message numerus="yes">
        <source>not finished, %n task(s) done</source>
        <translation>
            <numerusform>not finished, %n task done</numerusform>
            <numerusform>not finished, %n tasks done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n not finished</source>
        <translation>
            <numerusform>; %n not finished</numerusform>
            <numerusform>; %n not finished</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished runs; mean time %1</source>
        <translation>
            <numerusform>%n finished run; mean time %1</numerusform>
            <numerusform>%n finished runs; mean time %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Marks of the %n finished run(s): %1</source>
        <translation>
            <numerusform>Marks of the %n finished run: %1</numerusform>
            <numerusform>Marks of the %n finished runs: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
